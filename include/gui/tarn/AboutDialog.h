#ifndef GUI_TARN_ABOUTDIALOG_H
#define GUI_TARN_ABOUTDIALOG_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtGui/QIcon>
#include <QtWidgets/QDialog>

#include <memory>

namespace Gui {
namespace Tarn {

class Settings;

/** The About box: the program's icon, name, versions and copyright. */
class GUI_TARN_EXPORT AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(const QString &caption, const QString &text, const QIcon &icon,
        QWidget *parent = nullptr, Settings *settings = nullptr, const char *name = nullptr,
        bool modal = true, Qt::WindowFlags flags = {});
    ~AboutDialog() override;

    QString getText() const;

    /** "About <application name>". */
    static QString buildCaption(const QString &applicationName);
    /** The rich text of the box: title, release and application versions, copyright. */
    static QString buildText(const QString &title, const QString &applicationVersion,
        bool showTitle, bool showVersions, bool centerTitle, bool centerVersions);

private:
    std::unique_ptr<class AboutDialogImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
