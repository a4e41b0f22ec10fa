// Compiles only when the umbrella header and everything it includes stand alone.
#include <gui/tarn/GuiTarn.h>

int main()
{
    return 0;
}
