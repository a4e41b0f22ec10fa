/*
 * Keeps one process-wide copy of argc and argv in static storage. The argc/argv forms of count()
 * and vector() both call copyUnlessCurrent(), which rebuilds the copy only when the pair differs
 * from the one copied last. The no-argument forms return the current copy. The strings own the
 * bytes, and a null-terminated pointer vector points into them.
 */
#include "ArgumentStore_p.h"

#include <QtCore/QFileInfo>

namespace Gui::Tarn {

namespace {

int argumentCount = 0;
// What the current copy was made from.
int copiedFromCount = -1;
char **copiedFromVector = nullptr;

QByteArray programFileName()
{
    // If the /proc/self/exe link does not resolve, the fixed name "application" is used instead.
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return executable.isEmpty() ? QByteArrayLiteral("application") : executable.toUtf8();
}

} // namespace

std::vector<QByteArray> &ArgumentStore::strings()
{
    static std::vector<QByteArray> copies;
    return copies;
}

std::vector<char *> &ArgumentStore::pointers()
{
    static std::vector<char *> vector;
    return vector;
}

void ArgumentStore::copyUnlessCurrent(int argc, char **argv)
{
    // Skipping a repeated pair keeps the count reference and pointers handed out earlier valid.
    if (argc == copiedFromCount && argv == copiedFromVector)
        return;
    copiedFromCount = argc;
    copiedFromVector = argv;
    std::vector<QByteArray> copies;
    for (int i = 0; argv && i < argc; ++i)
        copies.emplace_back(argv[i] ? QByteArray(argv[i]) : QByteArray(""));
    // For example, argc 0 gives a single entry holding the program file name, so the count is 1.
    if (copies.empty())
        copies.push_back(programFileName());

    // Replacing the strings invalidates the old data pointers, so the pointer vector is rebuilt
    // straight after.
    strings() = std::move(copies);
    std::vector<char *> &vector = pointers();
    vector.clear();
    for (QByteArray &argument : strings())
        vector.push_back(argument.data());
    // The null terminator is not counted in argumentCount.
    vector.push_back(nullptr);
    argumentCount = int(strings().size());
}

int &ArgumentStore::count(int argc, char **argv)
{
    copyUnlessCurrent(argc, argv);
    return argumentCount;
}

char **ArgumentStore::vector(int argc, char **argv)
{
    copyUnlessCurrent(argc, argv);
    return vector();
}

int &ArgumentStore::count()
{
    return argumentCount;
}

char **ArgumentStore::vector()
{
    // Returns null before the first copy.
    return pointers().empty() ? nullptr : pointers().data();
}

} // namespace Gui::Tarn
