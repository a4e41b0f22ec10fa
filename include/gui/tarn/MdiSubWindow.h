#ifndef GUI_TARN_MDISUBWINDOW_H
#define GUI_TARN_MDISUBWINDOW_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMdiSubWindow>

#include <functional>
#include <memory>

class QDomDocument;
class QDomElement;

namespace Gui {
namespace Tarn {

class ApplicationBase;
class CPlugin;
class MdiSubWindowImp;
class Model;

/**
 * A document window of a main window's central area, bound to one Model.
 *
 * Its caption follows the model's title, with ":n" when the model has several
 * windows and the "[*]" modified marker. It is deleted when closed. It writes its
 * state into the window's layout document, and a window that names the creator
 * that made it (setCreatorName(), or the plug-in and slot of getSlotToRecreate())
 * is re-created from the layout at the next start.
 *
 * @code
 * auto *model = new TextModel(application);
 * auto *window = new Gui::Tarn::MdiSubWindow(mainWindow->getCentralMdiArea(), model);
 * window->setWidget(new TextView(model));
 * model->addWidget(window);
 * @endcode
 */
class GUI_TARN_EXPORT MdiSubWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    /**
     * Adds the window to @p area (when given), activates it and shows it, and
     * follows @p model. The caller registers the window with the model.
     */
    MdiSubWindow(QMdiArea *area, Model *model);
    ~MdiSubWindow() override;

    /** The model; null once it is destroyed. */
    Model *getModel() const;
    /** The document area that contains this window, or null. */
    QMdiArea *getMdiArea() const;
    virtual QString getHelpTopics() const;
    void connectToModelSignals(Model *model);

    void setTabFlashCount(int count, bool thenHighlight);
    bool isTabFlashing() const;
    bool isTabHighlighted() const;
    /** The tab's tool tip: the model's file name, or its title. */
    QString getTabToolTip() const;

    /**
     * Writes the window's state into its "MdiSubWindow" layout element: window
     * state, geometry, the plug-in and slot that re-create it, and what
     * saveExtraState() adds.
     */
    void saveState(QDomDocument &document, QDomElement &element) const;
    /** Applies a "MdiSubWindow" layout element. Unknown state bits are ignored. */
    void restoreState(const QDomElement &element);

    /** The window title without "[*]". */
    static QString getCleanWindowTitle(const QWidget *widget);
    /** The window title with "[*]" shown as "*" while modified, else removed. */
    static QString getCookedWindowTitle(const QWidget *widget);
    /**
     * Re-creates a window from its layout element through its "Creator" child:
     * the creator registered under its name, else its plug-in and slot. Null when
     * there is none, the name is not registered and the plug-in name is not a bare
     * library name, the plug-in cannot be loaded or the creator fails.
     */
    static MdiSubWindow *recreateMdiWindow(const QDomElement &element, QMdiArea *area);

    /**
     * Makes a document window again from its layout element (which holds what
     * saveExtraState() wrote, a file name for example); returns the window, shown
     * in @p area, or null. restoreState() runs on it afterwards.
     */
    using Creator = std::function<MdiSubWindow *(QMdiArea *area, const QDomElement &element)>;
    /**
     * Registers @p creator under @p name for this process, so that a host that is a
     * single program gets its documents back after a restart without a plug-in.
     * A later registration of a name replaces the earlier; an empty creator removes
     * it. GUI thread only.
     *
     * @code
     * Gui::Tarn::MdiSubWindow::registerCreator(QStringLiteral("text"),
     *     [this](QMdiArea *area, const QDomElement &element) {
     *         return openTextWindow(area, element.attribute(QStringLiteral("file")));
     *     });
     * // and for each window it makes:
     * window->setCreatorName(QStringLiteral("text"));
     * @endcode
     */
    static void registerCreator(const QString &name, const Creator &creator);
    /** Names the registered creator that re-creates this window; empty names none. */
    void setCreatorName(const QString &name);
    QString getCreatorName() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void aboutToClose(Gui::Tarn::MdiSubWindow *msw);

public Q_SLOTS:
    void setTabFlashing(bool isFlashing);
    void setTabHighlighted(bool isHighlighted);
    void setTabFlashingThenHighlight();
    void setTabNormal();
    /** Asks the application to re-bind the commands to this window. */
    void requestActionUpdate();
    virtual void onModelModificationChanged(bool isModified);
    virtual void onModelTitleChanged(QString title);
    /** Called once the window's tab is visible; re-binds commands when it is active. */
    virtual void onSubWindowStabilized();

protected:
    /**
     * Called when this window gains (@p isActive true) or loses the focus, so that
     * it binds its command handlers while it holds the focus. The base does nothing.
     */
    virtual void updateActions(bool isActive);
    virtual void saveExtraState(QDomDocument &document, QDomElement &element) const;
    virtual void restoreExtraState(const QDomElement &element);
    /**
     * Names the plug-in and its slot ("1createWindow(QMdiArea*)", returning an
     * MdiSubWindow*) that re-create this window. The base names none.
     */
    virtual void getSlotToRecreate(const CPlugin *&plugin, const char *&slot) const;

    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void onMdiSubWindowCountChanged();

private:
    std::unique_ptr<MdiSubWindowImp> const d;
    friend class ApplicationBase;
};

} // namespace Tarn
} // namespace Gui

#endif
