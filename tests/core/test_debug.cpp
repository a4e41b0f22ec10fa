/*
 * Checks that Debug::trace writes its formatted text to standard error exactly as formatted, one
 * line per call, captured by StandardErrorCapture; a conversion inside an argument is never
 * expanded again, and output is cut at ten thousand characters.
 */
#include <gui/tarn/Debug.h>

#include "StandardErrorCapture.h"
#include "TestMain.h"

using Gui::Tarn::Debug;
using Tarn::Test::StandardErrorCapture;

class TestDebug : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void traceWritesTheTextExactlyAsFormatted()
    {
        StandardErrorCapture standardError;
        // What the arguments bring is text: a "%" in them is not formatted again.
        Debug::trace("%s", "100% sure, %d%% %n %s");
        // The "%x" passed as an argument comes out as is.
        Debug::trace("%d of %s", 3, "%x");
        Debug::trace("50%% done");
        // The overload with a bool writes only when it is true.
        Debug::trace(true, "only when asked: %s", "%p");
        Debug::trace(false, "never %s", "written");
        // Each call ends its line with a newline, and "50%%" in a format becomes "50%".
        QCOMPARE(standardError.text(),
            QByteArray("100% sure, %d%% %n %s\n"
                       "3 of %x\n"
                       "50% done\n"
                       "only when asked: %p\n"));
    }

    void traceKeepsAtMostTenThousandCharacters()
    {
        StandardErrorCapture standardError;
        const QByteArray longText(12000, 'x');
        Debug::trace("%s", longText.constData());
        // 12000 characters are cut to 10000, and the newline is still added.
        QCOMPARE(standardError.text(), QByteArray(10000, 'x') + '\n');
    }
};

TARN_TEST_CORE_MAIN(TestDebug)

#include "test_debug.moc"
