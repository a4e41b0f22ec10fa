#include <gui/tarn/AboutDialog.h>
#include <gui/tarn/port/Port_Env.h>
#include <gui/tarn/port/Version.h>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

namespace Gui {
namespace Tarn {

namespace {

const int iconSize = 48;

} // namespace

/** The form of the box and the icon it shows. */
class AboutDialogImp
{
public:
    /** The form, a child of the dialog: the dialog lays it out and deletes it. */
    QWidget *const form;

    explicit AboutDialogImp(QWidget *parent)
        : form(new QWidget(parent))
    {
        form->setObjectName(QStringLiteral("AboutDialogUi"));
        form->resize(326, 249);
        auto *column = new QVBoxLayout(form);
        column->setSpacing(6);
        column->setContentsMargins(11, 11, 11, 11);

        auto *grid = new QGridLayout;
        grid->setSpacing(6);
        iconLabel = new QLabel(form);
        iconLabel->setObjectName(QStringLiteral("pixmapLabel"));
        iconLabel->setMaximumSize(iconSize, iconSize);
        iconLabel->setAlignment(Qt::AlignTop);
        grid->addWidget(iconLabel, 0, 0, Qt::AlignTop);
        textLabel = new QLabel(form);
        textLabel->setObjectName(QStringLiteral("textLabel"));
        textLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(textLabel, 0, 1, 2, 1, Qt::AlignTop | Qt::AlignHCenter);
        grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
        column->addLayout(grid);

        extendedTextLabel = new QLabel(form);
        extendedTextLabel->setObjectName(QStringLiteral("extendedTextLabel"));
        extendedTextLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        extendedTextLabel->hide();
        column->addWidget(extendedTextLabel);

        column->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

        auto *buttonRow = new QHBoxLayout;
        buttonRow->setSpacing(6);
        okButton = new QPushButton(AboutDialog::tr("OK"), form);
        okButton->setObjectName(QStringLiteral("okButton"));
        okButton->setDefault(true);
        middleButton = new QPushButton(AboutDialog::tr("Middle"), form);
        middleButton->setObjectName(QStringLiteral("middleButton"));
        middleButton->hide();
        helpButton = new QPushButton(AboutDialog::tr("&Help"), form);
        helpButton->setObjectName(QStringLiteral("helpButton"));
        helpButton->setShortcut(QKeySequence(AboutDialog::tr("Alt+H")));
        helpButton->hide();
        buttonRow->addStretch();
        buttonRow->addWidget(okButton);
        buttonRow->addWidget(middleButton);
        buttonRow->addWidget(helpButton);
        buttonRow->addStretch();
        column->addLayout(buttonRow);
    }

    QLabel *iconLabel = nullptr;
    QLabel *textLabel = nullptr;
    QLabel *extendedTextLabel = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *middleButton = nullptr;
    QPushButton *helpButton = nullptr;
    QIcon icon;
};

AboutDialog::AboutDialog(const QString &caption, const QString &text, const QIcon &icon,
    QWidget *parent, Settings *settings, const char *name, bool modal, Qt::WindowFlags flags)
    : Dialog(parent, settings, name ? name : "AboutDialog", modal, flags)
    , d(std::make_unique<AboutDialogImp>(this))
{
    setSaveAndRestoreGeometryFlag(false);
    createLayout(d->form, QLayout::SetDefaultConstraint, HBoxLayout);
    setOkButton(d->okButton);
    setHelpButton(d->helpButton);
    setCaption(caption);
    setText(text);
    setIcon(icon);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::setText(const QString &text)
{
    d->textLabel->setText(text);
}

QString AboutDialog::getText() const
{
    return d->textLabel->text();
}

void AboutDialog::setExtendedText(const QString &text, bool show)
{
    d->extendedTextLabel->setText(text);
    d->extendedTextLabel->setVisible(show);
}

QString AboutDialog::getExtendedText() const
{
    return d->extendedTextLabel->text();
}

void AboutDialog::setIcon(const QIcon &icon)
{
    d->icon = icon;
    d->iconLabel->setPixmap(icon.pixmap(d->iconLabel->maximumSize(), devicePixelRatioF()));
}

QIcon AboutDialog::getIcon() const
{
    return d->icon;
}

QLabel *AboutDialog::getIconLabel() const
{
    return d->iconLabel;
}

QLabel *AboutDialog::getTextLabel() const
{
    return d->textLabel;
}

QLabel *AboutDialog::getExtendedTextLabel() const
{
    return d->extendedTextLabel;
}

QPushButton *AboutDialog::getMiddleButton() const
{
    return d->middleButton;
}

QString AboutDialog::buildCaption(const QString &applicationName)
{
    return tr("About %1").arg(applicationName);
}

QString AboutDialog::buildText(const QString &title, const QString &applicationVersion,
    bool showTitle, bool showVersions, bool centerTitle, bool centerVersions)
{
    const QString unknown = tr("UNKNOWN");
    QString releaseVersion = Port::Version::getValue("version");
    if (releaseVersion.isEmpty())
        releaseVersion = unknown;

    QString text = QStringLiteral("<qt>");
    if (showTitle) {
        text += QStringLiteral("<h1>");
        if (centerTitle)
            text += QStringLiteral("<center>");
        text += (title.isEmpty() ? unknown : title).toHtmlEscaped() + QStringLiteral("</h1>");
    }
    if (showVersions) {
        if (centerVersions)
            text += QStringLiteral("<center>");
        text +=
            tr("Release Version: %1 (%2)")
                .arg(releaseVersion.toHtmlEscaped(), Port_Env::GetPlatformPath().toHtmlEscaped())
            + QStringLiteral("<br>");
        text +=
            tr("Application Version: %1")
                .arg((applicationVersion.isEmpty() ? unknown : applicationVersion).toHtmlEscaped())
            + QStringLiteral("<br>");
        // The rights sentence starts a line of its own.
        text += tr("Copyright (c) Quarva.<br>All rights reserved.");
    }
    return text;
}

} // namespace Tarn
} // namespace Gui
