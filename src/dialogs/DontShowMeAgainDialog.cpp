#include <gui/tarn/DontShowMeAgainDialog.h>
#include <gui/tarn/Settings.h>

#include "DialogSettingsKeys_p.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace Gui {
namespace Tarn {

/** The form of the dialog and the state behind it. */
class DontShowMeAgainDialogImp
{
public:
    /** The form, a child of the dialog: the dialog lays it out and deletes it. */
    QWidget *const form;

    explicit DontShowMeAgainDialogImp(QWidget *parent)
        : form(new QWidget(parent))
    {
        form->setObjectName(QStringLiteral("DontShowMeAgainDialogUi"));
        form->resize(359, 119);
        auto *column = new QVBoxLayout(form);
        column->setContentsMargins(0, 0, 0, 0);

        textLabel = new QLabel(DontShowMeAgainDialog::tr("TextLabel"), form);
        textLabel->setObjectName(QStringLiteral("textLabel"));
        textLabel->setWordWrap(true);
        column->addWidget(textLabel);

        checkBox =
            new QCheckBox(DontShowMeAgainDialog::tr("Do not show this dialog box again"), form);
        checkBox->setObjectName(QStringLiteral("dontShowAgainCheck"));
        column->addWidget(checkBox);

        buttonLayout = new QHBoxLayout;
        okButton = new QPushButton(DontShowMeAgainDialog::tr("OK"), form);
        okButton->setObjectName(QStringLiteral("okButton"));
        okButton->setDefault(true);
        middleButton = new QPushButton(DontShowMeAgainDialog::tr("Middle"), form);
        middleButton->setObjectName(QStringLiteral("middleButton"));
        helpButton = new QPushButton(DontShowMeAgainDialog::tr("&Help"), form);
        helpButton->setObjectName(QStringLiteral("helpButton"));
        buttonLayout->addStretch();
        buttonLayout->addWidget(okButton);
        buttonLayout->addWidget(middleButton);
        buttonLayout->addWidget(helpButton);
        buttonLayout->addStretch();
        column->addLayout(buttonLayout);
    }

    QLabel *textLabel = nullptr;
    QCheckBox *checkBox = nullptr;
    QHBoxLayout *buttonLayout = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *middleButton = nullptr;
    QPushButton *helpButton = nullptr;
    QString registryKeyHead;
    QString registryKeyTail;
    bool middleButtonClicked = false;
    bool saveWhenMiddleButtonClicked = false;
};

DontShowMeAgainDialog::DontShowMeAgainDialog(const char *registryKeyTail, const QString &caption,
    const QString &text, QWidget *parent, Settings *settings, bool middleButtonVisible,
    const QString &middleButtonText, bool middleButtonRejects, bool saveWhenMiddleButtonClicked,
    const char *name, bool modal, Qt::WindowFlags flags)
    : Dialog(parent, settings, name ? name : registryKeyTail, modal, flags)
    , d(std::make_unique<DontShowMeAgainDialogImp>(this))
{
    setSaveAndRestoreGeometryFlag(false);
    createLayout(d->form, QLayout::SetDefaultConstraint, HBoxLayout);
    setOkButton(d->okButton);
    setHelpButton(d->helpButton);
    setText(text);
    setCaption(caption);
    setMiddleButtonVisibility(middleButtonVisible);
    setMiddleButtonText(middleButtonText);
    if (middleButtonRejects)
        connect(d->middleButton, &QPushButton::clicked, this, &DontShowMeAgainDialog::reject);
    setRegistryKeyTail(registryKeyTail);
    d->saveWhenMiddleButtonClicked = saveWhenMiddleButtonClicked;
    resize(d->form->size());
}

DontShowMeAgainDialog::~DontShowMeAgainDialog() = default;

void DontShowMeAgainDialog::setText(const QString &text)
{
    d->textLabel->setText(text);
}

QString DontShowMeAgainDialog::getText() const
{
    return d->textLabel->text();
}

QPushButton *DontShowMeAgainDialog::getMiddleButton() const
{
    return d->middleButton;
}

QHBoxLayout *DontShowMeAgainDialog::getButtonLayout() const
{
    return d->buttonLayout;
}

void DontShowMeAgainDialog::setMiddleButtonText(const QString &text)
{
    d->middleButton->setText(text);
}

QString DontShowMeAgainDialog::getMiddleButtonText() const
{
    return d->middleButton->text();
}

void DontShowMeAgainDialog::setMiddleButtonVisibility(bool visible)
{
    d->middleButton->setVisible(visible);
}

bool DontShowMeAgainDialog::isMiddleButtonVisible() const
{
    return d->middleButton->isVisibleTo(d->form);
}

bool DontShowMeAgainDialog::middleButtonClicked() const
{
    return d->middleButtonClicked;
}

bool DontShowMeAgainDialog::saveShowChoiceInRegistryWhenMiddleButtonClicked() const
{
    return d->saveWhenMiddleButtonClicked;
}

void DontShowMeAgainDialog::setRegistryKeyHead(const char *head)
{
    d->registryKeyHead = QString::fromUtf8(head);
}

void DontShowMeAgainDialog::setRegistryKeyTail(const char *tail)
{
    d->registryKeyTail = QString::fromUtf8(tail);
}

QString DontShowMeAgainDialog::getRegistryKeyHead() const
{
    return d->registryKeyHead.isEmpty() ? getDefaultRegistryKeyHead() : d->registryKeyHead;
}

QString DontShowMeAgainDialog::getRegistryKeyTail() const
{
    return d->registryKeyTail;
}

ShowChoice DontShowMeAgainDialog::getShowChoiceFromCheckBox() const
{
    return d->checkBox->isChecked() ? ShowChoice::DontShow : ShowChoice::Show;
}

bool DontShowMeAgainDialog::showMeAgain(bool unknownMeansShow) const
{
    Q_UNUSED(unknownMeansShow)
    return getShowChoiceFromRegistry().getValue() != ShowChoice::DontShow;
}

QString DontShowMeAgainDialog::getDefaultRegistryKeyHead()
{
    return DialogSettingsKeys::dontShowMeAgainDialogs();
}

QString DontShowMeAgainDialog::buildRegistryKey(const QString &head, const QString &tail)
{
    return head.isEmpty() ? tail : head + QLatin1Char('/') + tail;
}

QString DontShowMeAgainDialog::buildRegistryKey(const QString &tail)
{
    return buildRegistryKey(getDefaultRegistryKeyHead(), tail);
}

ShowChoice DontShowMeAgainDialog::getShowChoiceFromRegistry() const
{
    Settings *settings = getSettings();
    // Without a tail every such dialog would share the key of the head alone.
    if (!settings || d->registryKeyTail.isEmpty())
        return ShowChoice::Unknown;
    const QString stored = settings->getValue(getRegistryKey()).toString();
    if (stored.isNull())
        return ShowChoice::Unknown;
    return ShowChoice::decode(stored.toUtf8().constData());
}

bool DontShowMeAgainDialog::saveShowChoiceInRegistry()
{
    if (d->middleButtonClicked && !d->saveWhenMiddleButtonClicked)
        return false;
    Settings *settings = getSettings();
    if (!settings || d->registryKeyTail.isEmpty())
        return false;
    settings->setValue(
        getRegistryKey(), QString::fromLatin1(ShowChoice::encode(getShowChoiceFromCheckBox())));
    settings->sync();
    return settings->getStatus() == QSettings::NoError;
}

QString DontShowMeAgainDialog::getRegistryKey() const
{
    return buildRegistryKey(getRegistryKeyHead(), getRegistryKeyTail());
}

void DontShowMeAgainDialog::reject()
{
    d->middleButtonClicked = true;
    Dialog::reject();
}

bool DontShowMeAgainDialog::saveWidgetState()
{
    const bool stateSaved = saveDialogState();
    const bool choiceSaved = saveShowChoiceInRegistry();
    return stateSaved && choiceSaved;
}

} // namespace Tarn
} // namespace Gui
