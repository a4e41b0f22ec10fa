#ifndef TARN_DEMO_FINDINFILESDEMO_H
#define TARN_DEMO_FINDINFILESDEMO_H

#include <QtCore/QString>

class DemoWindow;

/**
 * Find in files in the demo: Edit > Find in Files (Ctrl+Shift+F) searches the sample
 * tree that ships with the demo unless another folder was searched before, the word
 * selected in the active document becomes the expression, and showing a hit opens its
 * file as a text document with the hit's line selected. "Create Copy" in the results
 * tool window's menu adds a second results window with a job of its own.
 *
 * With TARN_DEMO_REPORT set it prints, for the smoke test, each run's counts
 * ("fif-finished ...") and each hit it shows ("fif-show-hit ...").
 */
namespace FindInFilesDemo {

/** The sample tree of the demo's installation. */
QString sampleFolder();

/** Wires the window's results tool window and its find-in-files manager. */
void install(DemoWindow *window);

} // namespace FindInFilesDemo

#endif
