// What only a real window system shows: a slid-out tool window is drawn over the
// main window where the pointer rests on its button, and goes away when the
// pointer leaves it.
#include <gui/tarn/Application.h>

#include "DockTestWindow.h"
#include "TestMain.h"

#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

using namespace Gui::Tarn;
using Tarn::Test::DockTestWindow;

namespace {

const QColor marker(255, 0, 0);

QColor screenColourAt(const QPoint &globalPoint)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QImage image = screen->grabWindow(0, globalPoint.x(), globalPoint.y(), 1, 1).toImage();
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

} // namespace

class TestSlideOutX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slidOutDockIsDrawnOverTheWindowAndLeavesWithThePointer()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server");
        DockTestWindow window;
        auto *content = window.files->widget();
        content->setAutoFillBackground(true);
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, marker);
        content->setPalette(palette);
        window.move(40, 40);
        window.showAndDiscover();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QCursor::setPos(1200, 1000);

        window.files->setSlideOutMode(true);
        QToolButton *button = window.buttonOf(window.files);
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible());
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        QTRY_VERIFY2_WITH_TIMEOUT(window.files->isVisible(), "the dock slides out on hover", 5000);

        const QRect out(window.files->mapToGlobal(QPoint(0, 0)), window.files->size());
        QVERIFY(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()).contains(out));
        const QPoint probe = content->mapToGlobal(content->rect().center());
        QTRY_COMPARE_WITH_TIMEOUT(screenColourAt(probe), marker, 5000);

        QCursor::setPos(1200, 1000);
        QTRY_VERIFY2_WITH_TIMEOUT(
            window.files->isHidden(), "the dock slides in when the pointer leaves", 5000);
        QTRY_VERIFY_WITH_TIMEOUT(screenColourAt(probe) != marker, 5000);
    }
};

// The isolated environment chooses the offscreen platform; this test keeps the
// one it was started on (run_under_xvfb.sh starts it on xcb).
int main(int argc, char **argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    Tarn::Test::IsolatedEnvironment isolatedEnvironment;
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    Application app(argc, argv);
    TestSlideOutX11 testObject;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&testObject, argc, argv);
}

#include "test_slide_out_x11.moc"
