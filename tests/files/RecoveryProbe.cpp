// A host that opens one recoverable document, types the bytes given in hex as its
// only argument, writes its recovery copy, says "ready" and waits to be killed.

#include <gui/tarn/Application.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/RecoveryManager.h>

#include "DiskDocument.h"

#include <QtWidgets/QMdiArea>

#include <cstdio>

int main(int argc, char **argv)
{
    Gui::Tarn::Application app(argc, argv);
    const QByteArray typed = QByteArray::fromHex(argc > 1 ? QByteArray(argv[argc - 1]) : "");
    QMdiArea area;
    Gui::Tarn::PluginManager::Handle plugin = Gui::Tarn::PluginManager::getInstance()->loadPlugin(
        QStringLiteral("libTestWindowPlugin"));
    Gui::Tarn::MdiSubWindow *window = nullptr;
    if (!plugin
        || Gui::Tarn::MetaObject::call(plugin.get(), "1createRecoverableWindow(QMdiArea*)",
               Q_RETURN_ARG(Gui::Tarn::MdiSubWindow *, window), Q_ARG(QMdiArea *, &area))
            != Gui::Tarn::MetaObject::CallSucceeded
        || !window) {
        std::printf("failed=no window\n");
        return 1;
    }
    auto *document = static_cast<Tarn::Test::DiskDocument *>(window->getModel());
    // Without a file named, the document stays untitled.
    document->setFileName(QString::fromLocal8Bit(qgetenv("TARN_PROBE_FILE")));
    document->type(typed);
    Gui::Tarn::RecoveryManager *recovery = app.getRecoveryManager();
    recovery->saveRecoveryCopies();
    recovery->waitForPendingWrites();
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
