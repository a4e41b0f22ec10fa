// libFuzzer target: the help map reader.
#include "HelpMapFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Tarn::Test::feedHelpMap(data, size);
    return 0;
}
