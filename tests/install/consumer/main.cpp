/*
 * Builds against the installed library as an outside program would. It starts an application,
 * stores and reads back a setting, and prints the application name, the value and one translated
 * library text.
 */
#include <gui/tarn/GuiTarn.h>

#include <cstdio>

int main(int argc, char **argv)
{
    Gui::Tarn::Application application(argc, argv);
    Gui::Tarn::Settings settings("Consumer");
    settings.setValue(QStringLiteral("Answer"), 42);
    std::printf("%s %d\n", qPrintable(Gui::Tarn::ApplicationBase::getApplicationName()),
        settings.getValue(QStringLiteral("Answer")).toInt());
    // A text of the library, as the installed catalogues translate it.
    std::printf("text: %s\n",
        QCoreApplication::translate("Gui::Tarn::FifHitsModel", "No Search Results")
            .toUtf8()
            .constData());
    return 0;
}
