#ifndef GUI_TARN_ABOUTDIALOG_H
#define GUI_TARN_ABOUTDIALOG_H

#include <gui/tarn/Dialog.h>

#include <QtGui/QIcon>

#include <memory>

class QLabel;

namespace Gui {
namespace Tarn {

/**
 * The About box: the program's icon, its name, the release and application
 * versions and the copyright notice.
 *
 * @code
 * const QString name = Gui::Tarn::ApplicationBase::getApplicationName();
 * Gui::Tarn::AboutDialog dialog(Gui::Tarn::AboutDialog::buildCaption(name),
 *     Gui::Tarn::AboutDialog::buildText(name, version, true, true, true, true),
 *     window->windowIcon(), window);
 * Gui::Tarn::ModalDriver::exec(&dialog);
 * @endcode
 *
 * The middle and Help buttons and the extended text start hidden.
 */
class GUI_TARN_EXPORT AboutDialog : public Dialog
{
    Q_OBJECT

public:
    /** @p text may be rich text; the icon is scaled to the icon label. */
    AboutDialog(const QString &caption, const QString &text, const QIcon &icon,
        QWidget *parent = nullptr, Settings *settings = nullptr, const char *name = nullptr,
        bool modal = true, Qt::WindowFlags flags = {});
    ~AboutDialog() override;

    void setText(const QString &text);
    QString getText() const;
    /** Sets the text under the main text and shows or hides it. */
    void setExtendedText(const QString &text, bool show);
    QString getExtendedText() const;
    void setIcon(const QIcon &icon);
    QIcon getIcon() const;

    QLabel *getIconLabel() const;
    QLabel *getTextLabel() const;
    QLabel *getExtendedTextLabel() const;
    QPushButton *getMiddleButton() const;

    /** "About" and the application name, in the user's language. */
    static QString buildCaption(const QString &applicationName);
    /**
     * The rich text of the box: the title, the release version with the platform,
     * the application version and the copyright notice. An empty @p title or
     * @p applicationVersion reads "UNKNOWN".
     */
    static QString buildText(const QString &title, const QString &applicationVersion,
        bool showTitle, bool showVersions, bool centerTitle, bool centerVersions);

private:
    std::unique_ptr<class AboutDialogImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
