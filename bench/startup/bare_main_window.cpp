// The baseline of the start-up benchmark: a bare Qt program that shows an empty
// QMainWindow and quits as soon as it is shown, the way tarn-demo does under
// TARN_DEMO_QUIT_WHEN_SHOWN.
#include <QtCore/QTimer>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

namespace {

class QuittingMainWindow : public QMainWindow
{
protected:
    void showEvent(QShowEvent *event) override
    {
        QMainWindow::showEvent(event);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QuittingMainWindow window;
    window.resize(1024, 768);
    window.show();
    return application.exec();
}
