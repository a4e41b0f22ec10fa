/*
 * Lets the user pick a file and exports an item model to it as CSV or XML, with the file name's
 * ending choosing the format. exportDialog gets the name from getExportFileName, checks the ending
 * against the allowed formats, and runs exportToFile under a wait cursor. exportToFile builds the
 * whole text in memory with CsvImWriter or XmlImWriter and only then gives it to SafeFileWriter,
 * so a conversion failure writes nothing to disk. The dialog path reports failures in warning
 * boxes; exportToFile reports them through errorString.
 */
#include <gui/tarn/CsvImWriter.h>
#include <gui/tarn/ImExportDialog.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/SafeFileWriter.h>
#include <gui/tarn/XmlImWriter.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>

namespace Gui {
namespace Tarn {

namespace {

// The only endings formatOfName recognises; "data.CSV" therefore matches neither.
const QLatin1String csvEnding(".csv");
const QLatin1String xmlEnding(".xml");

/** Shows the wait cursor for its lifetime, whichever way the export ends. */
class WaitCursor
{
public:
    // Only a QGuiApplication has a cursor to set; with a core application or none, nothing
    // changes.
    WaitCursor()
        : m_shown(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    // Remembered so that the destructor restores only what the constructor set.
    const bool m_shown;
};

// The ending decides the format, compared case-sensitively; a format that was not
// offered counts as unsupported.
ImExportDialog::FormatFlag formatOfName(const QString &fileName)
{
    if (fileName.endsWith(csvEnding))
        return ImExportDialog::CsvFormat;
    if (fileName.endsWith(xmlEnding))
        return ImExportDialog::XmlFormat;
    return ImExportDialog::NoFormat;
}

// Sets *written to false if the model could not be written or the stream failed afterwards.
QByteArray csvText(const QAbstractItemModel &model, const QString &comment, bool *written)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CsvImWriter writer(&buffer);
    if (!comment.isEmpty())
        writer.writeComment(comment);
    *written = writer.write(model);
    // A blank line follows the rows, and the stream status is checked again after it.
    writer << '\n';
    writer.flush();
    *written = *written && writer.status() == QTextStream::Ok;
    return buffer.data();
}

QByteArray xmlText(const QAbstractItemModel &model, const QString &comment, bool *written)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    XmlImWriter writer(&buffer);
    // The optional comment goes inside the document, before the root element.
    writer.writeStartDocument();
    if (!comment.isEmpty())
        writer.writeSafeComment(comment);
    *written = writer.write(model);
    // The document is closed even after a failed write, and any writer error clears *written.
    writer.writeEndDocument();
    *written = *written && !writer.hasError();
    return buffer.data();
}

void warn(QWidget *parent, const QString &title, const QString &text)
{
    ModalDriver::ask(QMessageBox::Warning, parent, title, text, QMessageBox::Ok);
}

} // namespace

bool ImExportDialog::getExportFileName(
    FormatFlags formats, QWidget *parent, QString directory, QString *fileName)
{
    // With none of the known format flags, no dialog is shown.
    if (!(formats & AllFormats))
        return false;
    if (directory.isEmpty())
        directory = QDir::currentPath();
    QString filter;
    // The else branch also covers the case where only XML is offered.
    if (formats.testFlag(CsvFormat) && formats.testFlag(XmlFormat))
        filter = tr("Export File (*.csv *.xml)");
    else if (formats.testFlag(CsvFormat))
        filter = tr("CSV File (*.csv)");
    else
        filter = tr("XML File (*.xml)");
    // The toolkit's file dialog adds no ending of its own to a bare name.
    const QString defaultSuffix =
        formats.testFlag(CsvFormat) ? QStringLiteral("csv") : QStringLiteral("xml");
    // csv is the suffix whenever CSV is allowed, and xml otherwise.
    const QString name = ModalDriver::getSaveFileName(parent, tr("Export Data"), directory, filter,
        nullptr, QFileDialog::Options(), defaultSuffix);
    if (name.isEmpty())
        return false;
    // The name is passed back even when the read-only check below rejects it.
    if (fileName)
        *fileName = name;
    const QFileInfo file(name);
    // An existing read-only file is refused; a name that does not exist yet passes.
    if (file.exists() && !file.isWritable()) {
        warn(parent, tr("Error"),
            tr("Cannot write file %1. This file is read-only and cannot be overwritten.")
                .arg(name));
        return false;
    }
    return true;
}

bool ImExportDialog::exportDialog(const QAbstractItemModel &model, const QString &comment,
    FormatFlags formats, QWidget *parent, const QString &directory, QString *fileName)
{
    QString name;
    // The name is fetched into a local, so the caller's fileName changes only after a successful
    // export.
    if (!getExportFileName(formats, parent, directory, &name) || name.isEmpty())
        return false;
    // Example: with only CsvFormat allowed and "a.xml" chosen, XmlFormat shares no bit with the
    // allowed flags and the user is warned.
    if (!(formats & formatOfName(name))) {
        warn(parent, tr("Unsupported Format"),
            tr("\"%1\" is not in a supported format.\n").arg(name));
        return false;
    }
    QString error;
    bool exported = false;
    {
        // Scoped so that the cursor comes back before any warning box opens.
        WaitCursor waitCursor;
        exported = exportToFile(model, comment, name, &error);
    }
    if (!exported) {
        warn(parent, tr("Error"), tr("Cannot write file %1: %2").arg(name, error));
        return false;
    }
    if (fileName)
        *fileName = name;
    return true;
}

bool ImExportDialog::exportToFile(const QAbstractItemModel &model, const QString &comment,
    const QString &fileName, QString *errorString)
{
    QByteArray contents;
    bool written = false;
    // The format is derived from the name again, so this function also works when called without
    // the dialog.
    switch (formatOfName(fileName)) {
    case CsvFormat:
        contents = csvText(model, comment, &written);
        break;
    case XmlFormat:
        contents = xmlText(model, comment, &written);
        break;
    default:
        if (errorString)
            *errorString = tr("\"%1\" is not in a supported format.\n").arg(fileName);
        return false;
    }
    if (!written) {
        if (errorString)
            *errorString = tr("The data could not be converted.");
        return false;
    }
    // Nothing reaches the file until the whole text has been built; SafeFileWriter's error goes
    // into errorString.
    return SafeFileWriter::write(fileName, contents, errorString);
}

} // namespace Tarn
} // namespace Gui
