// libFuzzer target: the layout reader of workspace files and layout documents.
#include "LayoutFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Tarn::Test::feedLayout(data, size);
    return 0;
}
