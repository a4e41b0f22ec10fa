#include <gui/tarn/Dialog.h>
#include <gui/tarn/Settings.h>

#include "DialogSettingsKeys_p.h"
#include "core/ApplicationServices_p.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>

namespace Gui {
namespace Tarn {

namespace {

QWidget *activeWindowWhenNoParent(QWidget *parent)
{
    if (parent || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return parent;
    return QApplication::activeWindow();
}

Qt::WindowFlags dialogWindowFlags(Qt::WindowFlags flags)
{
    if (!flags)
        flags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    // The system menu brings a close box with it on Windows; X11 window managers
    // need to be asked for the close button explicitly.
    if (flags & Qt::WindowSystemMenuHint)
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}

/** Disconnects the button held so far, then holds and connects @p button. */
template<typename Slot>
void rewireButton(QPointer<QPushButton> &held, QPushButton *button, Dialog *dialog, Slot slot,
    const QString &text)
{
    if (held)
        QObject::disconnect(held, &QPushButton::clicked, dialog, slot);
    held = button;
    if (button) {
        QObject::connect(button, &QPushButton::clicked, dialog, slot);
        button->setText(text);
    }
}

bool isBaseDialogClass(const char *className)
{
    const QString name = QString::fromLatin1(className).toLower();
    return name == QLatin1String("dialog") || name == QLatin1String("gui::tarn::dialog");
}

} // namespace

class DialogImp
{
public:
    explicit DialogImp(Settings *settings)
        : settings(settings)
    {
    }

    Settings *settings;
    QPointer<QLayout> layout;
    // Guarded: a derived dialog may delete a button it handed over.
    QPointer<QPushButton> okButton;
    QPointer<QPushButton> cancelButton;
    QPointer<QPushButton> helpButton;
    QString helpFileName;
    QString helpTopic;
    bool restorePending = true;
    bool saveAndRestoreGeometry = true;
};

Dialog::Dialog(
    QWidget *parent, Settings *settings, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(activeWindowWhenNoParent(parent), dialogWindowFlags(flags))
    , d(std::make_unique<DialogImp>(settings))
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("Dialog"));
    setModal(modal);
}

Dialog::~Dialog() = default;

void Dialog::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

QString Dialog::getCaption() const
{
    return windowTitle();
}

bool Dialog::isHelpButtonVisible() const
{
    return d->helpButton && d->helpButton->isVisibleTo(const_cast<Dialog *>(this));
}

void Dialog::setHelpButtonVisibility(bool visible)
{
    if (d->helpButton)
        d->helpButton->setVisible(visible);
}

Settings *Dialog::getSettings() const
{
    if (d->settings)
        return d->settings;
    return ApplicationServices::instance()->settings();
}

void Dialog::setSettings(Settings *settings)
{
    d->settings = settings;
}

QPushButton *Dialog::getOkButton() const
{
    return d->okButton;
}

QPushButton *Dialog::getCancelButton() const
{
    return d->cancelButton;
}

QPushButton *Dialog::getHelpButton() const
{
    return d->helpButton;
}

bool Dialog::saveAndRestoreGeometry() const
{
    return d->saveAndRestoreGeometry;
}

void Dialog::setSaveAndRestoreGeometryFlag(bool on)
{
    d->saveAndRestoreGeometry = on;
}

void Dialog::setHelpFileName(const QString &fileName)
{
    d->helpFileName = fileName;
}

void Dialog::setHelpTopic(const QString &topic)
{
    d->helpTopic = topic;
}

void Dialog::setHelpFileNameAndTopic(const QString &fileName, const QString &topic)
{
    d->helpFileName = fileName;
    d->helpTopic = topic;
}

QString Dialog::getHelpFileName() const
{
    if (!d->helpFileName.isEmpty())
        return d->helpFileName;
    return ApplicationServices::instance()->helpFileName();
}

QString Dialog::getHelpTopic() const
{
    if (!d->helpTopic.isEmpty())
        return d->helpTopic;
    const char *className = metaObject()->className();
    return isBaseDialogClass(className) ? QString() : QString::fromLatin1(className);
}

void Dialog::done(int result)
{
    saveDialogState();
    QDialog::done(result);
}

void Dialog::help()
{
    ApplicationServices::instance()->showHelpTopic(getHelpFileName(), getHelpTopic());
}

void Dialog::disableF1Help()
{
}

void Dialog::enableF1Help()
{
}

bool Dialog::saveDialogState()
{
    if (d->saveAndRestoreGeometry)
        saveGeometryToRegistry();
    return true;
}

bool Dialog::restoreDialogState()
{
    if (d->saveAndRestoreGeometry)
        restoreGeometryFromRegistry();
    return true;
}

QString Dialog::getGeometryKey() const
{
    const char *className = metaObject()->className();
    if (isBaseDialogClass(className))
        return QString();
    return DialogSettingsKeys::geometry(QString::fromLatin1(className));
}

bool Dialog::saveGeometryToRegistry()
{
    Settings *settings = getSettings();
    const QString key = getGeometryKey();
    if (!settings || key.isEmpty())
        return false;
    settings->setValue(key, saveGeometry());
    // The status says something only once the value has been written out.
    settings->sync();
    return settings->getStatus() == QSettings::NoError;
}

bool Dialog::restoreGeometryFromRegistry()
{
    Settings *settings = getSettings();
    const QString key = getGeometryKey();
    if (!settings || key.isEmpty())
        return false;
    const QByteArray geometry = settings->getValue(key).toByteArray();
    if (geometry.isEmpty())
        return false;
    return restoreGeometry(geometry);
}

void Dialog::setOkButton(QPushButton *button)
{
    rewireButton(d->okButton, button, this, &QDialog::accept, tr("OK"));
}

void Dialog::setCancelButton(QPushButton *button)
{
    rewireButton(d->cancelButton, button, this, &QDialog::reject, tr("Cancel"));
}

void Dialog::setHelpButton(QPushButton *button)
{
    rewireButton(d->helpButton, button, this, &Dialog::help, tr("Help"));
    if (button)
        button->setShortcut(QKeySequence(tr("F1")));
}

QLayout *Dialog::createLayout(QWidget *widget, QLayout::SizeConstraint constraint, LayoutType type)
{
    if (d->layout)
        return d->layout;
    QLayout *layout = nullptr;
    switch (type) {
    case VBoxLayout:
        layout = new QVBoxLayout(this);
        break;
    case GridLayout:
        layout = new QGridLayout(this);
        break;
    default:
        layout = new QHBoxLayout(this);
        break;
    }
    layout->setSizeConstraint(constraint);
    d->layout = layout;
    if (widget)
        layout->addWidget(widget);
    return layout;
}

void Dialog::setLayout(QLayout *layout)
{
    if (d->layout || !layout)
        return;
    d->layout = layout;
    if (QDialog::layout() != layout)
        QDialog::setLayout(layout);
}

QLayout *Dialog::getLayout() const
{
    return d->layout;
}

void Dialog::showEvent(QShowEvent *event)
{
    if (d->restorePending) {
        restoreDialogState();
        d->restorePending = false;
    }
    QDialog::showEvent(event);
}

} // namespace Tarn
} // namespace Gui
