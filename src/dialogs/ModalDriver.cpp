/*
 * Routes message boxes, file and directory pickers, colour pickers and plain QDialog runs through
 * one replaceable driver object. The static entry points pack their arguments into request structs
 * and pass them to current(). current() is the driver installed with setCurrent or, when none is
 * installed, a function-local default instance that shows the real Qt dialogs. Because these
 * functions reach the request methods only through current(), installing another driver makes it
 * receive all of their requests. A driver that is destroyed while installed uninstalls itself, so
 * current() falls back to the default.
 */
#include <gui/tarn/ModalDriver.h>

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

namespace Gui {
namespace Tarn {

namespace {

// Set only by setCurrent and cleared by the destructor of the driver it points to; null means the
// default driver is current.
ModalDriver *installedDriver = nullptr;

ModalDriver &defaultDriver()
{
    // Built on first use and kept until program exit; current() returns it whenever nothing is
    // installed.
    static ModalDriver driver;
    return driver;
}

// Common path of the file getters. It copies the caller's filter choice into the request and lets
// the current driver answer. It writes the driver's filter back only when at least one file was
// chosen, so a cancelled dialog leaves *selectedFilter as it was.
ModalDriver::FileDialogAnswer askWithAnswer(ModalDriver::FileDialogKind kind, QWidget *parent,
    const QString &caption, const QString &directory, const QString &filter,
    QString *selectedFilter, QFileDialog::Options options, const QString &defaultSuffix = QString())
{
    ModalDriver::FileDialogRequest request;
    request.kind = kind;
    request.parent = parent;
    request.caption = caption;
    request.directory = directory;
    request.filter = filter;
    request.selectedFilter = selectedFilter ? *selectedFilter : QString();
    request.options = options;
    request.defaultSuffix = defaultSuffix;
    ModalDriver::FileDialogAnswer answer = ModalDriver::current()->fileDialog(request);
    if (selectedFilter && !answer.files.isEmpty())
        *selectedFilter = answer.selectedFilter;
    return answer;
}

// The extension of the first "*.ext" pattern of a filter such as "Text (*.txt *.text)".
QString firstSuffixOfFilter(const QString &filter)
{
    // The last parenthesised group is taken; without a matching pair, the whole string is read as
    // patterns. Example: "Text (*.txt *.text)" gives "*.txt *.text", and its first pattern yields
    // "txt". "All (*)" has no "*." pattern and gives an empty string.
    const int open = filter.lastIndexOf(QLatin1Char('('));
    const int close = filter.lastIndexOf(QLatin1Char(')'));
    const QString patterns =
        open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    for (const QString &pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!pattern.startsWith(QLatin1String("*.")))
            continue;
        const QString suffix = pattern.mid(2);
        // Patterns with wildcards after the dot, such as "*.t?t" or "*.*", give no usable suffix
        // and are passed over.
        if (!suffix.isEmpty() && !suffix.contains(QLatin1Char('*'))
            && !suffix.contains(QLatin1Char('?')))
            return suffix;
    }
    return QString();
}

// QFileDialog's static save function cannot be given a default suffix.
ModalDriver::FileDialogAnswer askSaveFileWithSuffix(const ModalDriver::FileDialogRequest &request)
{
    ModalDriver::FileDialogAnswer answer;
    // Starts from the caller's filter, so a cancelled or destroyed dialog reports the filter it
    // was given.
    answer.selectedFilter = request.selectedFilter;
    // Guarded: the parent may be destroyed while the dialog runs, and take it along.
    QPointer<QFileDialog> dialog =
        new QFileDialog(request.parent, request.caption, request.directory, request.filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOptions(request.options);
    dialog->setDefaultSuffix(request.defaultSuffix);
    if (!request.selectedFilter.isEmpty())
        dialog->selectNameFilter(request.selectedFilter);
    // The suffix follows the filter the person picks. A filter without a plain "*.ext" pattern
    // falls back to the request's suffix. The dialog is both sender and context, so the connection
    // ends with it.
    QObject::connect(dialog.data(), &QFileDialog::filterSelected, dialog.data(),
        [fileDialog = dialog.data(), fallback = request.defaultSuffix](const QString &filter) {
            const QString suffix = firstSuffixOfFilter(filter);
            fileDialog->setDefaultSuffix(suffix.isEmpty() ? fallback : suffix);
        });
    const int result = dialog->exec();
    // The dialog was deleted along with its parent during exec, so nothing can be read from it and
    // it must not be deleted again.
    if (!dialog)
        return answer;
    if (result == QDialog::Accepted) {
        // value(0) gives an empty string for an empty list, and the next check treats that as no
        // answer.
        const QString file = dialog->selectedFiles().value(0);
        if (!file.isEmpty()) {
            answer.files.append(file);
            answer.selectedFilter = dialog->selectedNameFilter();
        }
    }
    delete dialog;
    return answer;
}

} // namespace

ModalDriver::ModalDriver() = default;

ModalDriver::~ModalDriver()
{
    // Only the installed driver clears the slot; destroying any other driver leaves the current
    // one in place.
    if (installedDriver == this)
        installedDriver = nullptr;
}

ModalDriver *ModalDriver::current()
{
    return installedDriver ? installedDriver : &defaultDriver();
}

ModalDriver *ModalDriver::setCurrent(ModalDriver *driver)
{
    // Returns current() rather than the raw slot, so with nothing installed the caller gets the
    // default driver back. Passing it back later installs the default explicitly, which behaves
    // the same as having none installed.
    ModalDriver *previous = current();
    installedDriver = driver;
    return previous;
}

int ModalDriver::execDialog(QDialog *dialog)
{
    // A null dialog counts as rejected, and nothing is shown.
    return dialog ? dialog->exec() : QDialog::Rejected;
}

QMessageBox::StandardButton ModalDriver::messageBox(const MessageBoxRequest &request)
{
    // On the heap and guarded: the parent may be destroyed while the box runs, and
    // it would take a child box with it.
    QPointer<QMessageBox> box =
        new QMessageBox(request.icon, request.title, request.text, request.buttons, request.parent);
    box->setDefaultButton(request.defaultButton);
    box->setTextFormat(request.textFormat);
    // Texts for buttons that the box does not have are skipped.
    for (auto text = request.buttonTexts.cbegin(); text != request.buttonTexts.cend(); ++text) {
        if (QAbstractButton *button = box->button(text.key()))
            button->setText(text.value());
    }
    const int result = box->exec();
    // The box was destroyed with its parent while it ran; this is reported as Cancel.
    if (!box)
        return QMessageBox::Cancel;
    // Read before the delete. A button that is not a standard one maps to NoButton, and in that
    // case the exec() result is returned, cast to a standard button.
    QMessageBox::StandardButton clicked = box->standardButton(box->clickedButton());
    delete box;
    return clicked != QMessageBox::NoButton ? clicked : QMessageBox::StandardButton(result);
}

ModalDriver::FileDialogAnswer ModalDriver::fileDialog(const FileDialogRequest &request)
{
    FileDialogAnswer answer;
    answer.selectedFilter = request.selectedFilter;
    switch (request.kind) {
    case FileDialogKind::OpenFile: {
        const QString file = QFileDialog::getOpenFileName(request.parent, request.caption,
            request.directory, request.filter, &answer.selectedFilter, request.options);
        if (!file.isEmpty())
            answer.files.append(file);
        break;
    }
    case FileDialogKind::OpenFiles:
        answer.files = QFileDialog::getOpenFileNames(request.parent, request.caption,
            request.directory, request.filter, &answer.selectedFilter, request.options);
        break;
    case FileDialogKind::SaveFile: {
        // Only a request with a default suffix needs the dialog built in askSaveFileWithSuffix;
        // without one, the static Qt function is enough.
        if (!request.defaultSuffix.isEmpty())
            return askSaveFileWithSuffix(request);
        const QString file = QFileDialog::getSaveFileName(request.parent, request.caption,
            request.directory, request.filter, &answer.selectedFilter, request.options);
        if (!file.isEmpty())
            answer.files.append(file);
        break;
    }
    case FileDialogKind::ExistingDirectory: {
        // Directory requests carry no filter, so answer.selectedFilter keeps the request's value.
        const QString directory = QFileDialog::getExistingDirectory(
            request.parent, request.caption, request.directory, request.options);
        if (!directory.isEmpty())
            answer.files.append(directory);
        break;
    }
    }
    return answer;
}

QColor ModalDriver::colorDialog(const ColorDialogRequest &request)
{
    return QColorDialog::getColor(request.initial, request.parent, request.title, request.options);
}

int ModalDriver::exec(QDialog *dialog)
{
    // Goes through the current driver, so an installed driver also receives dialogs that callers
    // built themselves.
    return current()->execDialog(dialog);
}

QMessageBox::StandardButton ModalDriver::ask(QMessageBox::Icon icon, QWidget *parent,
    const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    MessageBoxRequest request;
    request.icon = icon;
    request.parent = parent;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return current()->messageBox(request);
}

QString ModalDriver::getOpenFileName(QWidget *parent, const QString &caption,
    const QString &directory, const QString &filter, QString *selectedFilter,
    QFileDialog::Options options)
{
    // .files.value(0) turns an empty answer into an empty string; the other single-result getters
    // rely on the same behaviour.
    return askWithAnswer(
        FileDialogKind::OpenFile, parent, caption, directory, filter, selectedFilter, options)
        .files.value(0);
}

QStringList ModalDriver::getOpenFileNames(QWidget *parent, const QString &caption,
    const QString &directory, const QString &filter, QString *selectedFilter,
    QFileDialog::Options options)
{
    return askWithAnswer(
        FileDialogKind::OpenFiles, parent, caption, directory, filter, selectedFilter, options)
        .files;
}

QString ModalDriver::getSaveFileName(QWidget *parent, const QString &caption,
    const QString &directory, const QString &filter, QString *selectedFilter,
    QFileDialog::Options options, const QString &defaultSuffix)
{
    return askWithAnswer(FileDialogKind::SaveFile, parent, caption, directory, filter,
        selectedFilter, options, defaultSuffix)
        .files.value(0);
}

QString ModalDriver::getExistingDirectory(
    QWidget *parent, const QString &caption, const QString &directory, QFileDialog::Options options)
{
    // No filter and no filter pointer: the directory picker has no filter to report.
    return askWithAnswer(
        FileDialogKind::ExistingDirectory, parent, caption, directory, QString(), nullptr, options)
        .files.value(0);
}

QColor ModalDriver::getColor(const QColor &initial, QWidget *parent, const QString &title,
    QColorDialog::ColorDialogOptions options)
{
    ColorDialogRequest request;
    request.initial = initial;
    // Without a parent, X11 window managers may stack the dialog behind the window
    // that asked.
    request.parent = parent ? parent : QApplication::activeWindow();
    request.title = title;
    request.options = options;
    return current()->colorDialog(request);
}

} // namespace Tarn
} // namespace Gui
