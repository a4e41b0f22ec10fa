#ifndef GUI_TARN_CENTRALWIDGET_H
#define GUI_TARN_CENTRALWIDGET_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QWidget>

#include <memory>

namespace Gui {
namespace Tarn {

class CentralMdiArea;
class CentralTabBar;
class CentralWidgetImp;

/**
 * The central widget of a MainWindow: the document area with the tab bar below
 * it. It builds itself when first polished, in overridable steps:
 * initializeLayout(), initializeMdiArea(), initializeTabBar() and
 * initializeConnections().
 */
class GUI_TARN_EXPORT CentralWidget : public QWidget
{
    Q_OBJECT

public:
    /** Named @p name, or "CentralWidget". */
    explicit CentralWidget(QWidget *parent, const char *name = nullptr);
    ~CentralWidget() override;

    CentralMdiArea *getMdiArea() const;
    CentralTabBar *getTabBar() const;

    /** Builds the widget once; later calls do nothing. */
    virtual void initialize();

protected:
    virtual void initializeLayout();
    virtual void initializeMdiArea();
    virtual void initializeTabBar();
    virtual void initializeConnections();

    /** Records the document area; only while none is recorded. */
    void setMdiArea(CentralMdiArea *mdiArea);
    /** Records the tab bar; only while none is recorded. */
    void setTabBar(CentralTabBar *tabBar);

    bool event(QEvent *event) override;

private:
    std::unique_ptr<CentralWidgetImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
