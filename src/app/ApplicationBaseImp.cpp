/*
 * Holds the process-wide state and the private object of ApplicationBase. The constructor copies
 * the command-line switches into the process state. containException() shows one crash box at a
 * time and counts contained exceptions across the whole process; once the count passes the limit,
 * it exits the event loop with status 1. runIdleStep() drives an idle pass as a chain of
 * zero-delay steps. The chain ends when onIdle() returns false, when a newer pass starts, or when
 * eventDispatchedSinceIdleStep is set before the next step fires.
 */
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/Debug.h>
#include <gui/tarn/MessageBox.h>

#include "ApplicationBase_p.h"
#include "ArgumentStore_p.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>

namespace Gui {
namespace Tarn {

namespace {

// The number of contained exceptions that still get the recovery text; because the check is count
// > 5, the sixth and every later one gets the termination text.
const int maximumContainedExceptions = 5;
const char supportAddress[] = "https://support.quarva.example/answers";

} // namespace

ApplicationProcessState *ApplicationProcessState::get()
{
    // Made on first use, destroyed at exit. A function-local static rather than
    // Q_GLOBAL_STATIC, whose fences ThreadSanitizer builds refuse.
    static ApplicationProcessState state;
    return &state;
}

ApplicationBaseImp::ApplicationBaseImp(ApplicationBase *app)
    : application(app)
    , settings(Settings::UnnamedStore {})
{
    idleStepper.setObjectName(QStringLiteral("IdleStepper"));
    // The switches go into ApplicationProcessState rather than this object, so they outlive this
    // application object.
    scanCommandLine();
}

ApplicationBaseImp::~ApplicationBaseImp() = default;

void ApplicationBaseImp::scanCommandLine()
{
    ApplicationProcessState &process = *ApplicationProcessState::get();
    const int count = ArgumentStore::count();
    char **arguments = ArgumentStore::vector();
    // Splash switches match by substring, so "-nosplash" and "--nosplash" both count; the font
    // switch must match exactly.
    for (int i = 0; i < count; ++i) {
        const QByteArray argument(arguments[i]);
        if (argument.contains("nosplash")) {
            process.showSplash = false;
        } else if (argument.contains("intstyle")) {
            process.showSplash = false;
        } else if (argument == "-fn" || argument == "-font") {
            process.fontOptionGiven = true;
            // A trailing -fn with no value still records that the option was given and leaves
            // fontOptionValue as it was.
            if (i + 1 < count)
                process.fontOptionValue = QByteArray(arguments[i + 1]);
        }
    }
}

void ApplicationBaseImp::containException(const QString &detail)
{
    ApplicationProcessState &process = *ApplicationProcessState::get();
    // A null string means the texts were never built, so they are built and translated only once
    // per process.
    if (process.recoveryText.isNull()) {
        process.recoveryText = QCoreApplication::translate("Gui::Tarn::ApplicationBase",
            "A Quarva Application has encountered an unexpected error. It is recommended that you save any "
            "unsaved work in the event that this condition persists. For further assistance, please consult "
            "the Answers Database and other online resources at %1.")
                                   .arg(QLatin1String(supportAddress));
        process.terminationText = QCoreApplication::translate("Gui::Tarn::ApplicationBase",
            "A Quarva Application has encountered an unexpected error and will now terminate. For further "
            "assistance, please consult the Answers Database and other online resources at %1.")
                                      .arg(QLatin1String(supportAddress));
    }

    ++process.caughtExceptionCount;
    // For example, calls one to five give terminate false, and call six gives true.
    const bool terminate = process.caughtExceptionCount > maximumContainedExceptions;
    const QString text = (terminate ? process.terminationText : process.recoveryText)
        + (detail.isEmpty() ? QString() : QLatin1Char('\n') + detail);

    // A call that arrives while the box is open only traces its text and records any termination;
    // the outer call acts on that after its box closes.
    if (process.crashBoxOpen) {
        // The same fault often repeats while the box is up; one box at a time.
        Debug::trace("%s", qPrintable(text));
        process.terminationRequested = process.terminationRequested || terminate;
        return;
    }

    // A busy override cursor would otherwise stay over the box; it becomes an arrow.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
    process.crashBoxOpen = true;
    MessageBox::critical(text, QMessageBox::Ok);
    process.crashBoxOpen = false;

    // This also honours a termination recorded by a nested call while the box was open.
    process.terminationRequested = process.terminationRequested || terminate;
    if (process.terminationRequested)
        QCoreApplication::exit(1);
}

void ApplicationBaseImp::runIdleStep(quint64 pass, int count)
{
    // A step left over from an older pass is dropped, so changing idlePass cancels a running
    // chain.
    if (pass != idlePass)
        return;
    if (!application->onIdle(count))
        return;
    // The flag is cleared before scheduling, so any event dispatched before the timer fires stops
    // the chain.
    eventDispatchedSinceIdleStep = false;
    // The timer's context is idleStepper, which is how notify() tells these steps apart; count
    // rises by one per step, for example 0, 1, 2.
    QTimer::singleShot(0, &idleStepper, [this, pass, count] {
        // Pending work of the user (input, repaints, timers) comes first.
        if (eventDispatchedSinceIdleStep)
            return;
        runIdleStep(pass, count + 1);
    });
}

} // namespace Tarn
} // namespace Gui
