#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/SaveFileNameWithoutSpace.h>

#include <QtCore/QFileInfo>

namespace Gui {
namespace Tarn {

QString getSaveFileNameWithoutSpace(QWidget *parent, const QString &caption, const QString &dir,
    const QString &filter, QString *selectedFilter, QFileDialog::Options options)
{
    QString startPath = dir;
    for (;;) {
        const QString answer = ModalDriver::getSaveFileName(
            parent, caption, startPath, filter, selectedFilter, options);
        const QString fileName = QFileInfo(answer).fileName();
        if (!fileName.contains(QLatin1Char(' ')))
            return answer;
        // A message box takes text with tags for rich text: as rich text with the
        // name escaped, the name is shown exactly as it is.
        const QString richText = QStringLiteral("<qt>%1</qt>")
                                     .arg(QObject::tr("'%1' contains illegal space character(s). "
                                                      "Please rename the file without using space "
                                                      "characters.")
                                              .arg(fileName.toHtmlEscaped()));
        ModalDriver::ask(QMessageBox::Warning, parent, QObject::tr("Illegal File Name"), richText,
            QMessageBox::Ok, QMessageBox::NoButton);
        startPath = answer;
    }
}

} // namespace Tarn
} // namespace Gui
