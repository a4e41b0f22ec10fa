#ifndef TARN_TEST_LAYOUTFUZZENTRY_H
#define TARN_TEST_LAYOUTFUZZENTRY_H

#include <cstddef>
#include <cstdint>

namespace Tarn::Test {

/** What the layout reader made of one input. */
struct LayoutVerdict
{
    /** The main window applied the input as a layout document. */
    bool applied = false;
    /** The import command warned that it could not use the ".wsl" file. */
    bool importRefused = false;
};

/**
 * Feeds one input to the layout reader twice: as a ".wsl" file through the import
 * command, and as a layout document straight to the main window. The window has
 * four tool windows and three documents; it is put back to a known layout after
 * each input, so that every input is judged on its own.
 *
 * The first call creates the application object (offscreen) and the window.
 */
LayoutVerdict feedLayout(const std::uint8_t *data, std::size_t size);

} // namespace Tarn::Test

#endif
