#ifndef TARN_DEMO_HELPDEMO_H
#define TARN_DEMO_HELPDEMO_H

#include <QtCore/QString>

#include <functional>

class QPlainTextEdit;
class QWidget;

namespace Gui {
namespace Tarn {
class MainWindow;
}
} // namespace Gui

/**
 * Context help in the demo. Its help file is "tarn-demo": the map
 * data/helpmap/tarn-demo.map (which includes tarn-demo-commands.map) and the pages
 * in doc/<language>/ of the demo's installation. F1 over the text editor, a
 * tool-bar button or a menu entry opens a page of its own; Help > Help Topics
 * opens the index.
 */
namespace HelpDemo {

/** The help file every demo window uses. */
QString helpFileName();

/**
 * @p log with a "Look up message" field under it: a tool message typed there
 * ("ERROR:Place:12 Cannot place the cell") opens its page on the support site, and
 * @p append tells the log what happened.
 */
QWidget *withMessageLookUp(QPlainTextEdit *log, const std::function<void(const QString &)> &append);

/**
 * With TARN_DEMO_REPORT set, @p window prints where F1 finds help once it is
 * shown ("help-targets editor=X,Y button=X,Y windowmenu=X,Y", screen
 * coordinates), and where the Window menu's Cascade entry is each time the menu
 * opens ("window-cascade=X,Y"), so that the help smoke test can press F1 there.
 */
void reportHelpTargets(Gui::Tarn::MainWindow *window);

} // namespace HelpDemo

#endif
