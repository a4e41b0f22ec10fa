#include <gui/tarn/SafeFileWriter.h>

#include <QtCore/QSaveFile>

namespace Gui {
namespace Tarn {

bool SafeFileWriter::write(
    const QString &fileName, const QByteArray &contents, QString *errorString)
{
    QSaveFile file(fileName);
    auto fail = [&file, errorString](const QString &reason) {
        if (errorString)
            *errorString = reason;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(contents) != contents.size())
        return fail(file.errorString());
    // On Qt 6.4 commit() can report success although its final flush failed and
    // the old file was replaced by a truncated one: flush and check first.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (!file.commit()) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    return true;
}

} // namespace Tarn
} // namespace Gui
