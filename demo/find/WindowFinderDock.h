#ifndef TARN_DEMO_WINDOWFINDERDOCK_H
#define TARN_DEMO_WINDOWFINDERDOCK_H

#include <QtCore/QPointer>
#include <QtWidgets/QDockWidget>

class QMdiArea;
class QMdiSubWindow;

namespace Gui {
namespace Tarn {
class FindWidget;
}
} // namespace Gui

/**
 * A tool window that finds document windows by title with the library's find
 * widget: Next and Previous activate the next matching window, going round at the
 * end of the list, and Select All tiles the matching windows.
 */
class WindowFinderDock : public QDockWidget
{
    Q_OBJECT

public:
    WindowFinderDock(QMdiArea *area, QWidget *parent);

private:
    void find(const QString &name, bool forward);
    void selectAll(bool all, const QString &name);
    bool matches(const QMdiSubWindow *window, const QString &name) const;

    QPointer<QMdiArea> m_area;
    Gui::Tarn::FindWidget *m_find;
};

#endif
