// A shared library without the plug-in entry point.
extern "C" __attribute__((visibility("default"))) int tarnTestNoEntryPoint()
{
    return 42;
}
