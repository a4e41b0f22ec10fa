/*
 * Builds folder trees for find-in-files tests and runs a FifJob to its end from test code.
 * writeMixedTree and writeManyHits lay out files through writeFile. runToEnd starts a job and,
 * through FinishedCounter, waits for its thread and delivers what it posted, so hitsOf can then
 * read the complete hits model back as reference hits, and describe renders them for failure
 * messages. WithoutFileAccessOverride removes root's permission overrides so that unreadable-file
 * tests behave the same as root.
 */
#include "FifTestTree.h"

#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifJob.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringEncoder>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace FifTestTree {

// Creates missing parent folders and truncates existing files; if opening fails, nothing is
// written and nothing is reported.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

void writeMixedTree(const QString &root)
{
    const QByteArray words =
        "alpha Beta gamma_delta kilo struct a.b axb [ab] foo123bar QStringListModel colour ";
    writeFile(root + "/plain.txt", "alpha beta\nGamma alpha\n\nstruct x { int a; };\nfooXYbarZ\n");
    writeFile(root + "/crlf.txt", "ab\r\ncd x\r\nalpha\r\n\r\nBETA alpha\r\n");
    writeFile(root + "/mixed-ends.txt", "alpha\r\nbeta\nalpha\r\r\ngamma\ralpha\nlast alpha\r");
    writeFile(root + "/no-final-newline.txt", "kilo alpha\nkilo");
    static const char withNul[] = "alpha\0beta alpha\n\0\0x alpha\nstruct\0";
    // Passing sizeof minus one keeps the embedded NULs and drops only the literal's terminator.
    writeFile(root + "/nul.txt", QByteArray(withNul, sizeof withNul - 1));
    // Both middle lines exceed hitText's 4096-unit limit, so their hit texts are windows rather
    // than whole lines.
    writeFile(root + "/long-line.txt",
        "start\n" + QByteArray(3000, 'a') + " alpha\n" + words.repeated(300) + "\nafter alpha\n");
    writeFile(root + "/utf8.txt",
        "caf\xC3\xA9 alpha\n\xCE\xA3\xCE\xB1\xCF\x82 \xE2\x84\xAA"
        "elvin kilo\n\xC5\xBF"
        "tra\xC3\x9F"
        "e\n"
        "\xF0\x9F\x98\x80 alpha \xF0\x9F\x98\x80\n\xE2\x82\xAC struct\n");
    writeFile(root + "/latin1.txt", "caf\xE9 alpha\nvalid caf\xC3\xA9 alpha\n\xC3 broken alpha\n");
    writeFile(root + "/utf8-bom.txt",
        "\xEF\xBB\xBF"
        "alpha first\nsecond alpha\n");
    // After its mark the file is empty, so the sniff finds no text and the file is never counted
    // as read.
    writeFile(root + "/bom-only.txt", "\xEF\xBB\xBF");
    for (auto encoding : { QStringConverter::Utf16LE, QStringConverter::Utf16BE }) {
        // WriteBom puts the byte-order mark first, which is what makes the reference and the
        // engine decode these files as UTF-16.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        const QString text = QStringLiteral("alpha utf16\r\nBeta\nkilo \u212Aelvin alpha\n");
        writeFile(root + (encoding == QStringConverter::Utf16LE ? "/utf16le.txt" : "/utf16be.txt"),
            encoder.encode(text));
    }
    QByteArray binary;
    // The prefix is 2000 control-range bytes with the LF value replaced by 1, so the sniff sees
    // one long control-heavy line and the later "alpha" line yields a binary hit.
    for (int i = 0; i < 2000; ++i)
        binary += char((i * 7919) % 32 == 10 ? 1 : (i * 7919) % 32);
    writeFile(root + "/binary.bin", binary + "alpha\n");
    // Exactly half of the first 400 characters are controls, which fails the strictly-below-half
    // sniff.
    writeFile(root + "/half-controls.txt", QByteArray("a\x01", 2).repeated(300) + "\nalpha\n");
    writeFile(root + "/empty.txt", QByteArray());
    writeFile(root + "/.hidden.txt", "hidden alpha\n");
    writeFile(root + "/.hidden-folder/inside.txt", "alpha in hidden folder\n");
    writeFile(
        root + "/sub/deeper/deep.txt", "deep alpha\nQStringListModel\nclass QAbstractModel;\n");
    writeFile(root + "/sub/Upper.TXT", "upper case extension alpha\n");
    writeFile(root + "/sub/weird %1 name;x.txt", "alpha %2\n");
    writeFile(root + "/sub/code.h", "struct alpha_t { int kilo; };\n#define ALPHA 1\n");
    writeFile(root + "/regex.txt",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab\ncolor colour\n\t \nfoo123bar\n");
    // Entries the walk must not follow or open.
    ::symlink("plain.txt", QFile::encodeName(root + "/link-to-file.txt").constData());
    ::symlink("sub", QFile::encodeName(root + "/link-to-folder").constData());
    ::mkfifo(QFile::encodeName(root + "/fifo.txt").constData(), 0600);
}

// Each file gets its own folder, f0 to f(files-1), giving files times lines hits in all.
void writeManyHits(const QString &root, int files, int lines)
{
    const QByteArray content = QByteArray("a hit on this line\n").repeated(lines);
    for (int i = 0; i < files; ++i)
        writeFile(QStringLiteral("%1/f%2/hits.txt").arg(root).arg(i), content);
}

FinishedCounter::FinishedCounter(Gui::Tarn::FifJob &job)
    : m_job(job)
{
    // With the job as the context and a direct connection, the lambda runs in the job's thread,
    // which is why m_count is atomic.
    m_connection = QObject::connect(
        &job, &QThread::finished, &job, [this] { ++m_count; }, Qt::DirectConnection);
}

FinishedCounter::~FinishedCounter()
{
    // Disconnecting stops a later finished() from touching a destroyed counter.
    QObject::disconnect(m_connection);
}

int FinishedCounter::waitToEnd()
{
    m_job.wait();
    // The thread has ended, so everything it sent is queued: deliver it, and finished().
    QCoreApplication::sendPostedEvents();
    return m_count;
}

namespace {

// Only the first capability word is used, since both capability numbers are below 32.
constexpr quint32 fileAccessOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Reads the calling thread's sets with the raw capget call and changes only the effective set.
// Raising is limited to what is permitted, so it never asks for more than the thread holds, and it
// returns false if either call fails.
bool setEffectiveFileAccessOverrides(bool on)
{
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    if (on)
        data[0].effective |= fileAccessOverrides & data[0].permitted;
    else
        data[0].effective &= ~fileAccessOverrides;
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

WithoutFileAccessOverride::WithoutFileAccessOverride()
{
    // Only effective root is changed, and m_dropped records success, so the destructor restores
    // only what was dropped, from the permitted set.
    if (::geteuid() == 0)
        m_dropped = setEffectiveFileAccessOverrides(false);
}

WithoutFileAccessOverride::~WithoutFileAccessOverride()
{
    if (m_dropped)
        setEffectiveFileAccessOverrides(true);
}

int runToEnd(Gui::Tarn::FifJob &job, const Gui::Tarn::FifInput &input)
{
    // The counter is connected before start, so no finished() emission is missed.
    FinishedCounter finished(job);
    job.start(input);
    return finished.waitToEnd();
}

QList<FifReference::Hit> hitsOf(Gui::Tarn::FifJob &job)
{
    QList<FifReference::Hit> hits;
    Gui::Tarn::FifHitsModel *model = job.getHitsModel();
    // Copies each row's FifHit, read through Qt::UserRole, field by field into reference hits, so
    // the two lists can be compared with operator==.
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto hit = model->data(model->index(row), Qt::UserRole).value<Gui::Tarn::FifHit>();
        hits.append({ hit.file, hit.line, hit.position, hit.rawPosition, hit.text, hit.binary });
    }
    return hits;
}

// One line per hit; an empty list gives an empty string.
QString describe(const QList<FifReference::Hit> &hits)
{
    QStringList lines;
    for (const FifReference::Hit &hit : hits)
        lines.append(hit.toString());
    return lines.join(QLatin1Char('\n'));
}

} // namespace FifTestTree
