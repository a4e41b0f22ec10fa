#ifndef GUI_TARN_ARGUMENTSTORE_P_H
#define GUI_TARN_ARGUMENTSTORE_P_H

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
    /**
     * The copied count and vector of @p argc and @p argv, copying them first unless
     * they are what was copied last. Both forms copy, because the order in which a
     * constructor's arguments are evaluated is unspecified. With no arguments at all
     * the program's own file name stands in.
     */
    static int &count(int argc, char **argv);
    static char **vector(int argc, char **argv);

    /** The current copy. */
    static int &count();
    static char **vector();

private:
    static void copyUnlessCurrent(int argc, char **argv);
    static std::vector<QByteArray> &strings();
    static std::vector<char *> &pointers();
};

} // namespace Gui::Tarn

#endif
