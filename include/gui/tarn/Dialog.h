#ifndef GUI_TARN_DIALOG_H
#define GUI_TARN_DIALOG_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QDialog>
#include <QtWidgets/QLayout>

#include <memory>

class QPushButton;

namespace Gui {
namespace Tarn {

class Settings;

/**
 * The base of every dialog of the framework and of its host tools.
 *
 * A Dialog wires the OK, Cancel and Help buttons it is given, opens its help topic
 * through the help manager (Help button or F1), installs one content widget in its
 * top layout, and remembers its geometry per class in the settings store: a dialog
 * opens where the last dialog of the same class was closed, also in a new process.
 *
 * @code
 * class ExportDialog : public Gui::Tarn::Dialog {
 *     Q_OBJECT
 * public:
 *     explicit ExportDialog(QWidget *parent)
 *         : Dialog(parent, nullptr, "ExportDialog", true)
 *     {
 *         auto *content = new ExportForm(this);
 *         createLayout(content, QLayout::SetDefaultConstraint, VBoxLayout);
 *         setOkButton(content->okButton);
 *         setCancelButton(content->cancelButton);
 *     }
 * };
 *
 * ExportDialog dialog(window);
 * if (Gui::Tarn::ModalDriver::exec(&dialog) == QDialog::Accepted) ...
 * @endcode
 *
 * Run dialogs with ModalDriver::exec(), so that scripts and tests can answer them.
 */
class GUI_TARN_EXPORT Dialog : public QDialog
{
    Q_OBJECT

public:
    /** The kind of top layout createLayout() makes. */
    enum LayoutType { HBoxLayout = 0, VBoxLayout = 1, GridLayout = 2 };
    Q_ENUM(LayoutType)

    /**
     * Without @p parent the dialog belongs to the active window. Empty @p flags
     * give a dialog with a title bar, a system menu and a close button.
     */
    explicit Dialog(QWidget *parent = nullptr, Settings *settings = nullptr,
        const char *name = nullptr, bool modal = false, Qt::WindowFlags flags = {});
    ~Dialog() override;

    virtual void setCaption(const QString &caption);
    virtual QString getCaption() const;
    virtual bool isHelpButtonVisible() const;
    virtual void setHelpButtonVisibility(bool visible);

    /** The store given to the dialog, else the application's store, else null. */
    virtual Settings *getSettings() const;
    void setSettings(Settings *settings);

    QPushButton *getOkButton() const;
    QPushButton *getCancelButton() const;
    QPushButton *getHelpButton() const;

    /** Whether the dialog stores its geometry when it closes and restores it when first shown. */
    bool saveAndRestoreGeometry() const;
    void setSaveAndRestoreGeometryFlag(bool on);

    void setHelpFileName(const QString &fileName);
    void setHelpTopic(const QString &topic);
    void setHelpFileNameAndTopic(const QString &fileName, const QString &topic);
    /** The dialog's own help file, else the application's. */
    QString getHelpFileName() const;
    /** The dialog's own topic, else its class name ("Gui::Tarn::QueryDialog"). */
    QString getHelpTopic() const;

    /** Stores the geometry (when enabled), then closes with @p result. */
    void done(int result) override;

public Q_SLOTS:
    /** Shows the dialog's help topic through the help manager. */
    virtual void help();
    void disableF1Help();
    void enableF1Help();

protected:
    virtual bool saveDialogState();
    virtual bool restoreDialogState();
    /** `Settings/<class name>Geometry`; empty for the base class itself. */
    virtual QString getGeometryKey() const;
    /** False without a store or key, or when the store could not be written. */
    virtual bool saveGeometryToRegistry();
    /** False without a store, key or stored geometry, or when the geometry cannot be applied. */
    virtual bool restoreGeometryFromRegistry();

    /** The button that accepts the dialog; the previous one is disconnected. */
    void setOkButton(QPushButton *button);
    /** The button that rejects the dialog; the previous one is disconnected. */
    void setCancelButton(QPushButton *button);
    /** The button that shows help; it answers F1 as well. */
    void setHelpButton(QPushButton *button);

    /**
     * Creates the dialog's top layout of @p type holding @p widget. When the dialog
     * already has one, returns it and does nothing else.
     */
    QLayout *createLayout(QWidget *widget,
        QLayout::SizeConstraint constraint = QLayout::SetDefaultConstraint,
        LayoutType type = HBoxLayout);
    /** Installs @p layout as the top layout unless the dialog has one already. */
    void setLayout(QLayout *layout);
    QLayout *getLayout() const;

    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<class DialogImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
