#ifndef GUI_TARN_DONTSHOWMEAGAINDIALOG_H
#define GUI_TARN_DONTSHOWMEAGAINDIALOG_H

#include <gui/tarn/Dialog.h>
#include <gui/tarn/ShowChoice.h>

#include <memory>

class QHBoxLayout;

namespace Gui {
namespace Tarn {

/**
 * A message with a "Do not show this dialog box again" check box. The answer is
 * kept in the settings store under `Dont Show Me Again Dialogs/<key tail>`, so
 * that every dialog with the same key tail shares it.
 *
 * @code
 * Gui::Tarn::DontShowMeAgainDialog dialog("RunWarning", tr("Run"),
 *     tr("The run may take several hours."), window);
 * if (dialog.showMeAgain(true)) {
 *     Gui::Tarn::ModalDriver::exec(&dialog);
 *     dialog.saveShowChoiceInRegistry();
 * }
 * @endcode
 *
 * The dialog does not store the answer on its own: the caller asks for it after
 * the dialog has closed. Without a key tail nothing is remembered.
 */
class GUI_TARN_EXPORT DontShowMeAgainDialog : public Dialog
{
    Q_OBJECT

public:
    /**
     * @p middleButtonRejects makes the middle button close the dialog like
     * Escape; with @p saveWhenMiddleButtonClicked off, such a close stores no
     * answer.
     */
    DontShowMeAgainDialog(const char *registryKeyTail, const QString &caption, const QString &text,
        QWidget *parent = nullptr, Settings *settings = nullptr, bool middleButtonVisible = false,
        const QString &middleButtonText = QString(), bool middleButtonRejects = true,
        bool saveWhenMiddleButtonClicked = false, const char *name = nullptr, bool modal = true,
        Qt::WindowFlags flags = {});
    ~DontShowMeAgainDialog() override;

    void setText(const QString &text);
    QString getText() const;

    QPushButton *getMiddleButton() const;
    QHBoxLayout *getButtonLayout() const;
    void setMiddleButtonText(const QString &text);
    QString getMiddleButtonText() const;
    void setMiddleButtonVisibility(bool visible);
    bool isMiddleButtonVisible() const;
    /** Whether the middle button, Escape or the close button closed the dialog.
     */
    bool middleButtonClicked() const;
    bool saveShowChoiceInRegistryWhenMiddleButtonClicked() const;

    void setRegistryKeyHead(const char *head);
    void setRegistryKeyTail(const char *tail);
    /** The head set, else getDefaultRegistryKeyHead(). */
    QString getRegistryKeyHead() const;
    QString getRegistryKeyTail() const;

    /** DontShow when the box is checked, Show otherwise. */
    ShowChoice getShowChoiceFromCheckBox() const;
    /** False exactly when the stored answer is DontShow; @p unknownMeansShow is
     * not consulted. */
    bool showMeAgain(bool unknownMeansShow = true) const;

    /** "Dont Show Me Again Dialogs". */
    static QString getDefaultRegistryKeyHead();
    /** @p head, "/" when @p head is not empty, and @p tail. */
    static QString buildRegistryKey(const QString &head, const QString &tail);
    static QString buildRegistryKey(const QString &tail);

    /** The stored answer; Unknown without a store, without a key tail or for
     * unknown text. */
    virtual ShowChoice getShowChoiceFromRegistry() const;
    /**
     * Stores the check box's answer. False, storing nothing, when the middle
     * button closed the dialog and such closes are not stored, without a store or
     * key tail, and when the store could not be written.
     */
    virtual bool saveShowChoiceInRegistry();
    virtual QString getRegistryKey() const;

public Q_SLOTS:
    /** Counts as the middle button, then closes. */
    void reject() override;

protected:
    /** Stores the dialog state and the answer; true when both were stored. */
    virtual bool saveWidgetState();

private:
    std::unique_ptr<class DontShowMeAgainDialogImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
