#ifndef GUI_TARN_IMEXPORTDIALOG_H
#define GUI_TARN_IMEXPORTDIALOG_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFlags>
#include <QtCore/QString>

class QAbstractItemModel;
class QWidget;

namespace Gui {
namespace Tarn {

/**
 * "Export..." of any item model: asks for a file name and writes the model as CSV
 * (CsvImWriter) or XML (XmlImWriter), chosen by the name's ending.
 *
 * @code
 * QString fileName;
 * if (Gui::Tarn::ImExportDialog::exportDialog(*view->model(), tr("Search results"),
 *         Gui::Tarn::ImExportDialog::AllFormats, this, lastFolder, &fileName))
 *     lastFolder = QFileInfo(fileName).path();
 * @endcode
 *
 * An existing file is replaced only once the new contents are completely written.
 */
class GUI_TARN_EXPORT ImExportDialog
{
    Q_DECLARE_TR_FUNCTIONS(Gui::Tarn::ImExportDialog)

public:
    enum FormatFlag {
        NoFormat = 0,
        CsvFormat = 1,
        XmlFormat = 2,
        AllFormats = CsvFormat | XmlFormat,
    };
    Q_DECLARE_FLAGS(FormatFlags, FormatFlag)

    /**
     * Asks for the name of a file to export to, in @p directory (the current folder
     * when empty), and stores it in @p fileName. False when no format is offered,
     * when the person cancels, or (after a warning) when the file is read-only.
     */
    static bool getExportFileName(
        FormatFlags formats, QWidget *parent, QString directory, QString *fileName);

    /**
     * Asks for a file name and exports @p model to it, with @p comment at the top
     * when not empty. True once the file is written; the name is then stored in
     * @p fileName. Every failure is reported to the person with a warning, and a
     * file that was there before is left as it was.
     */
    static bool exportDialog(const QAbstractItemModel &model, const QString &comment,
        FormatFlags formats, QWidget *parent, const QString &directory, QString *fileName);

    /**
     * Exports @p model to @p fileName without asking: CSV for names ending in
     * ".csv", XML for ".xml". False, with the reason in @p errorString, when the
     * name has another ending or the file cannot be written completely.
     */
    static bool exportToFile(const QAbstractItemModel &model, const QString &comment,
        const QString &fileName, QString *errorString = nullptr);
};

} // namespace Tarn
} // namespace Gui

Q_DECLARE_OPERATORS_FOR_FLAGS(Gui::Tarn::ImExportDialog::FormatFlags)

#endif
