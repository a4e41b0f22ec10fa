#ifndef SAMPLE_TARN_H
#define SAMPLE_TARN_H

#include <string>

/** One small mountain lake: its name and height, in metres. */
struct Tarn
{
    std::string name;
    int height = 0;
};

/** The tarn of the list that lies highest; a default tarn for an empty list. */
Tarn highestTarn(const Tarn *tarns, int count);

#endif
