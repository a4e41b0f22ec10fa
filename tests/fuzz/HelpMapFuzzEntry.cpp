/*
 * Runs one fuzzer input through the help map reader, as the contents of maps/fuzz.map in a
 * temporary folder. The folder is built on the first call and kept for the life of the process.
 * Its maps include the input map and each other, forming a cycle. It also has a folder named like
 * a map, a map above maps/, and a link to a device. Any stored key that cannot be found, or is not
 * in look-up form, aborts the process so the fuzzer records it.
 */
#include "HelpMapFuzzEntry.h"

#include "HelpMap_p.h"

#include <gui/tarn/port/Port_MsgDispatcher.h>
#include <gui/tarn/port/Port_MsgManDefault.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdlib>

namespace Tarn::Test {

namespace {

/** Keeps the reader's reports off the terminal. */
class SilentMessages : public Port_MsgManDefault
{
public:
    // Every report is dropped.
    void output(const Port_MsgManData &) override { }
};

struct FuzzFolder
{
    FuzzFolder()
    {
        Port_MsgDispatcher::addMsgMan(&messages);
        const QDir dir(folder.path());
        // The path is a folder named folder.map, so an include can meet a folder instead of a
        // file.
        QDir().mkpath(dir.filePath(QStringLiteral("maps/folder.map")));
        write(dir.filePath(QStringLiteral("outside.map")), "[topic outside]\nfile=outside.html\n");
        write(dir.filePath(QStringLiteral("maps/common.map")),
            "[topic common]\nfile=common.html\ntitle=Common\n#include fuzz\n#include other\n");
        write(dir.filePath(QStringLiteral("maps/other.map")),
            "\xEF\xBB\xBF[index other]\r\ntype=url\r\nfile=https://x.example/\r\n#include common\r\n");
        QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("maps/zero.map")));
        // fuzz.map is never written. Its contents come from loadContents, and common.map includes
        // it by name.
        mapPath = dir.filePath(QStringLiteral("maps/fuzz.map"));
    }

    static void write(const QString &path, const QByteArray &contents)
    {
        QFile file(path);
        // A folder that cannot be laid out aborts at once, so no input runs without it.
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            std::abort();
    }

    SilentMessages messages;
    QTemporaryDir folder;
    QString mapPath;
};

FuzzFolder &fuzzFolder()
{
    // Never destroyed: the fuzzer ends the process from inside a run.
    static FuzzFolder *instance = new FuzzFolder;
    return *instance;
}

} // namespace

void feedHelpMap(const std::uint8_t *data, std::size_t size)
{
    FuzzFolder &fuzz = fuzzFolder();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Gui::Tarn::HelpMap map(fuzz.mapPath);
    map.loadContents(bytes);
    for (const QString &key : map.getKeys()) {
        const Gui::Tarn::HelpMap::Entry *entry = map.findEntry(key);
        // makeKey with an empty first argument must give back the stored key unchanged.
        if (!entry || key.isEmpty() || key != Gui::Tarn::HelpMap::makeKey(QString(), key))
            std::abort(); // every stored key is found, and is a key as look-ups form them
    }
    // A look-up with a key built from the input's first 64 bytes tests arbitrary keys. Its result
    // is not checked, only that it returns.
    map.findEntry(
        Gui::Tarn::HelpMap::makeKey(QStringLiteral("topic"), QString::fromUtf8(bytes.left(64))));
}

} // namespace Tarn::Test
