// Runs every file of the saved fuzzing corpus through the layout reader, so that
// what the fuzzer once found stays fixed. Built with the ordinary compiler.
#include "CorpusReplay.h"
#include "LayoutFuzzEntry.h"

int main(int argc, char **argv)
{
    return Tarn::Test::replayCorpus(argc, argv, &Tarn::Test::feedLayout);
}
