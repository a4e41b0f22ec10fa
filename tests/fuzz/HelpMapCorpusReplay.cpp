// The saved help map corpus, run through the map reader with the ordinary tests.
#include "CorpusReplay.h"
#include "HelpMapFuzzEntry.h"

int main(int argc, char **argv)
{
    return Tarn::Test::replayCorpus(argc, argv, &Tarn::Test::feedHelpMap);
}
