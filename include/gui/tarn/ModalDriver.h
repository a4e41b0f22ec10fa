#ifndef GUI_TARN_MODALDRIVER_H
#define GUI_TARN_MODALDRIVER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QMap>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

class QDialog;

namespace Gui {
namespace Tarn {

/**
 * The one way the library puts a modal question to a person.
 *
 * Message boxes, file dialogs and the library's own dialogs all run through the
 * current driver. The default driver shows the real dialogs. A test, or a host that
 * scripts the program, installs its own driver and answers without a person:
 *
 * @code
 * class AlwaysYes : public Gui::Tarn::ModalDriver {
 *     QMessageBox::StandardButton messageBox(const MessageBoxRequest &) override { return
 * QMessageBox::Yes; }
 * };
 * AlwaysYes driver;
 * Gui::Tarn::ModalDriver::setCurrent(&driver);
 * @endcode
 *
 * GUI thread only. The caller keeps ownership of an installed driver and must
 * uninstall it (setCurrent(nullptr)) before destroying it.
 */
class GUI_TARN_EXPORT ModalDriver
{
public:
    /** A message-box question: what QMessageBox would show. */
    struct MessageBoxRequest
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget *parent = nullptr;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        /** Qt::PlainText for texts that hold names from outside, which are never markup. */
        Qt::TextFormat textFormat = Qt::AutoText;
        /** Texts that replace the standard ones of some buttons ("&Overwrite" for Yes). */
        QMap<QMessageBox::StandardButton, QString> buttonTexts;
    };

    /** Which QFileDialog function a file question stands for. */
    enum class FileDialogKind { OpenFile, OpenFiles, SaveFile, ExistingDirectory };

    /** A file or folder question: the arguments of the QFileDialog function. */
    struct FileDialogRequest
    {
        FileDialogKind kind = FileDialogKind::OpenFile;
        QWidget *parent = nullptr;
        QString caption;
        QString directory;
        QString filter;
        QString selectedFilter;
        QFileDialog::Options options;
        /**
         * Added to a typed name that has no suffix (save dialogs): the toolkit's file
         * dialog does not add the chosen filter's extension on its own. When the
         * person picks another filter, its first extension takes over.
         */
        QString defaultSuffix;
    };

    /** The answer to a file or folder question. */
    struct FileDialogAnswer
    {
        QStringList files; ///< empty when the person cancelled
        QString selectedFilter;
    };

    /** A colour question: the arguments of QColorDialog::getColor(). */
    struct ColorDialogRequest
    {
        QColor initial;
        QWidget *parent = nullptr;
        QString title;
        QColorDialog::ColorDialogOptions options;
    };

    ModalDriver();
    virtual ~ModalDriver();

    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    /** The installed driver, or the default one that shows real dialogs. Never null. */
    static ModalDriver *current();
    /** Installs @p driver; null restores the default. Returns the driver that was installed. */
    static ModalDriver *setCurrent(ModalDriver *driver);

    /** Runs @p dialog modally and returns its result code (QDialog::exec()). */
    virtual int execDialog(QDialog *dialog);
    /** Asks a message-box question and returns the button chosen. */
    virtual QMessageBox::StandardButton messageBox(const MessageBoxRequest &request);
    /** Asks for files or a folder. */
    virtual FileDialogAnswer fileDialog(const FileDialogRequest &request);
    /** Asks for a colour; an invalid colour means the person cancelled. */
    virtual QColor colorDialog(const ColorDialogRequest &request);

    // Conveniences with the signatures of the toolkit's statics.
    static int exec(QDialog *dialog);
    static QMessageBox::StandardButton ask(QMessageBox::Icon icon, QWidget *parent,
        const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QString getOpenFileName(QWidget *parent, const QString &caption,
        const QString &directory, const QString &filter, QString *selectedFilter = nullptr,
        QFileDialog::Options options = {});
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption,
        const QString &directory, const QString &filter, QString *selectedFilter = nullptr,
        QFileDialog::Options options = {});
    static QString getSaveFileName(QWidget *parent, const QString &caption,
        const QString &directory, const QString &filter, QString *selectedFilter = nullptr,
        QFileDialog::Options options = {}, const QString &defaultSuffix = QString());
    static QString getExistingDirectory(QWidget *parent, const QString &caption,
        const QString &directory, QFileDialog::Options options = QFileDialog::ShowDirsOnly);
    /**
     * Asks for a colour. A null @p parent means the active window, so that the
     * dialog is not stacked behind it.
     */
    static QColor getColor(const QColor &initial = Qt::white, QWidget *parent = nullptr,
        const QString &title = QString(), QColorDialog::ColorDialogOptions options = {});
};

} // namespace Tarn
} // namespace Gui

#endif
