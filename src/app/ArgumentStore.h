#ifndef GUI_TARN_ARGUMENTSTORE_H
#define GUI_TARN_ARGUMENTSTORE_H

#include <QtCore/QByteArray>

#include <vector>

namespace Gui::Tarn {

/**
 * The process's copy of the command line, handed to the toolkit's application
 * object. The toolkit keeps a reference to the count and compacts the vector in
 * place, so both live in static storage that outlives the application object;
 * the strings are owned here and are only replaced by the next copy.
 */
class ArgumentStore
{
public:
    /** Copies @p argv; with no arguments at all the program's own file name stands in. */
    static int &copy(int argc, char **argv);
    static int &count();
    static char **vector();

private:
    static std::vector<QByteArray> &strings();
    static std::vector<char *> &pointers();
};

} // namespace Gui::Tarn

#endif
