#include "tarn.h"

Tarn highestTarn(const Tarn *tarns, int count)
{
    Tarn highest;
    for (int i = 0; i < count; ++i) {
        if (tarns[i].height > highest.height)
            highest = tarns[i];
    }
    // TODO: two tarns of the same height: keep the first.
    return highest;
}
