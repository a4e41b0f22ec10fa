#ifndef GUI_TARN_SAFEFILEWRITER_H
#define GUI_TARN_SAFEFILEWRITER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * Writes a whole file so that the user's file is either replaced by the complete
 * new contents or left as it was: never truncated, whatever fails on the way (a
 * full disk, a file-size limit, a missing folder).
 *
 * @code
 * QString error;
 * if (!Gui::Tarn::SafeFileWriter::write(fileName, document.toUtf8(), &error))
 *     Gui::Tarn::MessageBox::critical(tr("Could not save %1: %2").arg(fileName, error));
 * @endcode
 */
class GUI_TARN_EXPORT SafeFileWriter
{
public:
    /**
     * Writes @p contents to @p fileName through a temporary file that replaces it
     * only once everything reached the disk. Returns false, with a description in
     * @p errorString when given, and leaves any existing file untouched on failure.
     */
    static bool write(
        const QString &fileName, const QByteArray &contents, QString *errorString = nullptr);
};

} // namespace Tarn
} // namespace Gui

#endif
