#include <gui/tarn/AboutDialog.h>
#include <gui/tarn/port/Port_Env.h>
#include <gui/tarn/port/Version.h>

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Gui {
namespace Tarn {

namespace {

const char copyrightNotice[] = "Copyright (c) Quarva. All rights reserved.";

} // namespace

class AboutDialogImp
{
public:
    QLabel *iconLabel = nullptr;
    QLabel *textLabel = nullptr;
};

AboutDialog::AboutDialog(const QString &caption, const QString &text, const QIcon &icon,
    QWidget *parent, Settings *, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d(std::make_unique<AboutDialogImp>())
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("AboutDialog"));
    setModal(modal);
    setWindowTitle(caption);

    d->iconLabel = new QLabel(this);
    d->iconLabel->setObjectName(QStringLiteral("pixmapLabel"));
    d->iconLabel->setPixmap(icon.pixmap(48, 48));
    d->iconLabel->setAlignment(Qt::AlignTop);
    d->textLabel = new QLabel(text, this);
    d->textLabel->setObjectName(QStringLiteral("textLabel"));
    d->textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *content = new QHBoxLayout;
    content->addWidget(d->iconLabel);
    content->addWidget(d->textLabel, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(content);
    layout->addWidget(buttons);
}

AboutDialog::~AboutDialog() = default;

QString AboutDialog::getText() const
{
    return d->textLabel->text();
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
        text += (title.isEmpty() ? unknown : title.toHtmlEscaped()) + QStringLiteral("</h1>");
    }
    if (showVersions) {
        if (centerVersions)
            text += QStringLiteral("<center>");
        QString copyright = QString::fromLatin1(copyrightNotice);
        copyright.insert(copyright.indexOf(QLatin1String("All")), QLatin1String("<br>"));
        text += tr("Release Version") + QStringLiteral(": ") + releaseVersion.toHtmlEscaped()
            + QStringLiteral(" (") + Port_Env::GetPlatformPath() + QStringLiteral(")<br>")
            + tr("Application Version") + QStringLiteral(": ")
            + (applicationVersion.isEmpty() ? unknown : applicationVersion.toHtmlEscaped())
            + QStringLiteral("<br>") + copyright;
    }
    return text;
}

} // namespace Tarn
} // namespace Gui
