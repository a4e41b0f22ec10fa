#ifndef TARN_TEST_HELPMAPFUZZENTRY_H
#define TARN_TEST_HELPMAPFUZZENTRY_H

#include <cstddef>
#include <cstdint>

namespace Tarn::Test {

/**
 * Reads one input as a help map and looks up every entry it produced. The map's
 * folder holds maps that include each other and the input, a device, a folder and
 * a file outside the folder, so that includes meet cycles and refusals.
 *
 * The first call lays out that folder.
 */
void feedHelpMap(const std::uint8_t *data, std::size_t size);

} // namespace Tarn::Test

#endif
