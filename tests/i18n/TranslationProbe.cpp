/*
 * Prints texts of the library, of this program and of Qt as the application
 * object's translators give them, right after the application object is
 * constructed: before any window exists.
 */
#include <gui/tarn/Application.h>

#include <QtCore/QCoreApplication>

#include <cstdio>

namespace {

void print(const char *key, const QString &text)
{
    std::printf("%s=%s\n", key, text.toUtf8().constData());
}

} // namespace

int main(int argc, char **argv)
{
    Gui::Tarn::Application application(argc, argv);
    print("library", QCoreApplication::translate("Gui::Tarn::FifHitsModel", "No Search Results"));
    print("program", QCoreApplication::translate("TranslationProbe", "Good morning"));
    print("qt", QCoreApplication::translate("QPlatformTheme", "Cancel"));
    std::fflush(stdout);
    return 0;
}
