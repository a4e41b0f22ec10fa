#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/SplashScreen.h>
#include <gui/tarn/port/Version.h>

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

namespace Gui {
namespace Tarn {

class SplashScreenImp
{
public:
    // Empty means not set. The text functions then fall back to the application's value or to a
    // default.
    QString applicationName;
    QString releaseVersion;
    QString applicationVersion;
    QString copyright;
    QString imageName = QStringLiteral("gui-tarn-splash-screen");
    // Guarded pointers are null until buildLabels runs and again if a label is deleted. The text
    // functions test exactly this.
    QPointer<QLabel> title;
    QPointer<QLabel> information;
};

namespace {

const char makersCopyright[] = "Copyright (c) Quarva. All rights reserved.";

QPixmap placeholder()
{
    // A 5x5 white pixmap only gives the base class something to start with. The default
    // constructor replaces it with the named image at once.
    QPixmap pixmap(5, 5);
    pixmap.fill(Qt::white);
    return pixmap;
}

QPixmap imageOf(const QString &name)
{
    ImageManager *images = ImageManager::getInstance();
    // Gives a null pixmap when no image manager instance exists.
    return images ? images->getOrLoadCachedPixmap(name) : QPixmap();
}

// Returns the first non-empty of the first two, else fallback. For example, ("", "Tool",
// "UNKNOWN") gives "Tool", and ("", "", "UNKNOWN") gives "UNKNOWN".
QString firstNonEmpty(const QString &first, const QString &second, const QString &fallback)
{
    if (!first.isEmpty())
        return first;
    return second.isEmpty() ? fallback : second;
}

// Moves "All rights reserved" to a line of its own and shows "(c)" as the sign,
// each only where it does not open the text.
QString copyrightAsHtml(const QString &copyright)
{
    QString html = copyright.toHtmlEscaped();
    // Searching from index 1 never finds a match at index 0, so "> 0" means "found". For example,
    // "Mark (c) Us. All rights reserved." gets "<br>" before "All", then "(c)" at index 5 becomes
    // "&copy;". Escaping comes first so the inserted markup stays unescaped, and only the first
    // match of each is changed.
    const int all = html.indexOf(QLatin1String("All"), 1);
    if (all > 0)
        html.insert(all, QLatin1String("<br>"));
    const int sign = html.indexOf(QLatin1String("(c)"), 1);
    if (sign > 0)
        html.replace(sign, 3, QLatin1String("&copy;"));
    return html;
}

} // namespace

SplashScreen::SplashScreen()
    : QSplashScreen(placeholder())
    , d(std::make_unique<SplashScreenImp>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setPixmap(imageOf(d->imageName));
}

SplashScreen::SplashScreen(const QPixmap &pixmap, Qt::WindowFlags flags)
    : QSplashScreen(pixmap, flags)
    , d(std::make_unique<SplashScreenImp>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildLabels();
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::buildLabels()
{
    d->title = new QLabel(getTitleText(), this);
    d->title->setTextFormat(Qt::RichText);
    d->title->adjustSize();
    d->title->move(25, 115);

    d->information = new QLabel(getInformationText(), this);
    d->information->setTextFormat(Qt::RichText);
    d->information->adjustSize();
    // The title's top is at 115, so its bottom is at 115 + height. Adding 125 puts the information
    // 10 px below it.
    d->information->move(10, d->title->height() + 125);
}

QString SplashScreen::getTitleText() const
{
    // Once the labels exist, their current texts are returned unchanged.
    if (d->title)
        return d->title->text();
    const QString name =
        firstNonEmpty(d->applicationName, ApplicationBase::getApplicationName(), QString());
    return QStringLiteral("<h2><nobr><font color=black>%1</font></nobr></h2>")
        .arg(name.toHtmlEscaped());
}

QString SplashScreen::getInformationText() const
{
    if (d->information)
        return d->information->text();
    if (ApplicationBase *application = ApplicationBase::getInstance()) {
        const QString message = application->getSplashScreenMessage();
        if (!message.isEmpty())
            return message;
    }
    const QString unknown = tr("UNKNOWN");
    const QString applicationVersion =
        firstNonEmpty(d->applicationVersion, ApplicationBase::getApplicationVersion(), unknown);
    const QString releaseVersion =
        firstNonEmpty(d->releaseVersion, Port::Version::getValue("version"), unknown);
    const QString copyright =
        firstNonEmpty(d->copyright, QString(), QString::fromLatin1(makersCopyright));
    return QStringLiteral("<p><big><font color=black>%1</font><br><nobr><font color=black>%2"
                          "</font></nobr></big><br><br><nobr><font color=black>%3</font></nobr>")
        .arg(tr("Release Version: %1").arg(releaseVersion.toHtmlEscaped()),
            tr("Application Version: %1").arg(applicationVersion.toHtmlEscaped()),
            copyrightAsHtml(copyright));
}

void SplashScreen::setImageName(const QString &name)
{
    d->imageName = name;
    setPixmap(imageOf(name));
    repaint();
}

QString SplashScreen::getImageName() const
{
    return d->imageName;
}

void SplashScreen::setApplicationName(const QString &name)
{
    d->applicationName = name;
    repaint();
}

void SplashScreen::setReleaseVersion(const QString &version)
{
    d->releaseVersion = version;
    repaint();
}

void SplashScreen::setApplicationVersion(const QString &version)
{
    d->applicationVersion = version;
    repaint();
}

void SplashScreen::setCopyright(const QString &copyright)
{
    d->copyright = copyright;
    repaint();
}

void SplashScreen::onPluginLoaded(const QString &name)
{
    // The base class draws it at the bottom left in dark gray, and each call replaces the previous
    // message.
    showMessage(tr("loading %1...").arg(name), Qt::AlignLeft | Qt::AlignBottom, Qt::darkGray);
}

} // namespace Tarn
} // namespace Gui
