/*
 * Checks the texts the splash screen builds from the application name, the versions and the host's
 * message, how it reports plugins as they load, and how it picks its image. cleanup clears the
 * splash message, the version override and the application version, so each test starts from unset
 * values.
 */
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/SplashScreen.h>
#include <gui/tarn/port/Version.h>

#include "TestMain.h"

#include <QtWidgets/QLabel>

using namespace Gui::Tarn;

namespace {

QPixmap canvas()
{
    QPixmap pixmap(400, 300);
    pixmap.fill(Qt::white);
    return pixmap;
}

} // namespace

class TestSplashScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        ApplicationBase::getInstance()->setSplashScreenMessage(QString());
        Port::Version::setOverride("version", QString());
        QCoreApplication::setApplicationVersion(QString());
    }

    void showsNameVersionsAndCopyright()
    {
        // The angle brackets in the name must come out escaped in the title HTML.
        QCoreApplication::setApplicationName(QStringLiteral("Tool <One>"));
        QCoreApplication::setApplicationVersion(QStringLiteral("4.2"));
        Port::Version::setOverride("version", QStringLiteral("2026.1"));
        SplashScreen splash(canvas());
        QCOMPARE(splash.getTitleText(),
            QStringLiteral("<h2><nobr><font color=black>Tool &lt;One&gt;</font></nobr></h2>"));
        const QString information = splash.getInformationText();
        QVERIFY2(information.contains(QLatin1String("Release Version: 2026.1")),
            qPrintable(information));
        QVERIFY(information.contains(QLatin1String("Application Version: 4.2")));
        QVERIFY2(information.contains(
                     QLatin1String("Copyright &copy; Quarva. <br>All rights reserved.")),
            qPrintable(information));
        QCOMPARE(splash.findChildren<QLabel *>().size(), 2);
        QVERIFY(splash.testAttribute(Qt::WA_DeleteOnClose));
    }

    void unknownVersionsSayUnknown()
    {
        // An empty release override and an unset application version both show as UNKNOWN.
        Port::Version::setOverride("version", QStringLiteral(""));
        SplashScreen splash(canvas());
        const QString information = splash.getInformationText();
        QVERIFY2(information.contains(QLatin1String("Release Version: UNKNOWN")),
            qPrintable(information));
        QVERIFY(information.contains(QLatin1String("Application Version: UNKNOWN")));
    }

    void hostMessageIsShownVerbatim()
    {
        // When the host has set a message, it replaces the information text with nothing escaped,
        // percent sign included.
        const QString message = QStringLiteral("<b>Loading the 100% model</b>");
        ApplicationBase::getInstance()->setSplashScreenMessage(message);
        SplashScreen splash(canvas());
        QCOMPARE(splash.getInformationText(), message);
    }

    void labelsKeepTheTextsTheyWereBuiltWith()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
        SplashScreen splash(canvas());
        const QString before = splash.getInformationText();
        // Setters called after construction leave the already built information text unchanged.
        splash.setReleaseVersion(QStringLiteral("9.9"));
        splash.setCopyright(QStringLiteral("Someone else"));
        QCOMPARE(splash.getInformationText(), before);
    }

    void namesEachPluginAsItLoads()
    {
        SplashScreen splash(canvas());
        // The %1 in a plugin name must stay literal in the message rather than being treated as an
        // argument.
        splash.onPluginLoaded(QStringLiteral("libDemo%1"));
        QCOMPARE(splash.message(), QStringLiteral("loading libDemo%1..."));
    }

    void defaultSplashShowsTheNamedImage()
    {
        QImage image(60, 40, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        ImageManager::getInstance()->addImage(QStringLiteral("test-splash"), image);
        // A splash built without a pixmap starts with the default image name; setImageName then
        // loads the named image at its own 60 by 40 size.
        SplashScreen splash;
        QCOMPARE(splash.getImageName(), QStringLiteral("gui-tarn-splash-screen"));
        splash.setImageName(QStringLiteral("test-splash"));
        QCOMPARE(splash.pixmap().size(), QSize(60, 40));
    }
};

TARN_TEST_MAIN_WITH(TestSplashScreen, ApplicationBase)
#include "test_splash_screen.moc"
