#include <gui/tarn/GuiTarn.h>

#include <cstdio>

int main(int argc, char **argv)
{
    Gui::Tarn::Application application(argc, argv);
    Gui::Tarn::Settings settings("Consumer");
    settings.setValue(QStringLiteral("Answer"), 42);
    std::printf("%s %d\n", qPrintable(Gui::Tarn::ApplicationBase::getApplicationName()),
        settings.getValue(QStringLiteral("Answer")).toInt());
    return 0;
}
