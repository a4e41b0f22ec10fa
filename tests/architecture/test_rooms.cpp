// Names lead to rooms: a newcomer finds a public class's code from its name alone.
//
// The code of each public class include/gui/tarn/X.h lives in src/<folder>/X.cpp, or in
// the file of a small family named after it (WindowHandlers.cpp for WindowCloseHandler,
// MdiSubWindow.cpp for CMdiSubWindow, HelpManagerViewers.cpp for a part of HelpManager).
// Private headers end in _p.h, and a class holds its private object one way:
// std::unique_ptr<XImp> const d.

#include "TestMain.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtTest/QTest>

namespace {

const QString sourceDir = QStringLiteral(TARN_SOURCE_DIR);

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString relative(const QString &path)
{
    return path.mid(sourceDir.size() + 1);
}

QStringList filesUnder(const QString &folder, const QStringList &patterns)
{
    QStringList files;
    QDirIterator it(sourceDir + QLatin1Char('/') + folder, patterns, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

/** The words of a camel-case name, lower case, a plural "s" dropped: "WindowHandlers"
 *  gives window, handler. */
QStringList wordsOf(const QString &name)
{
    static const QRegularExpression word(QStringLiteral("[A-Z]+(?![a-z])|[A-Z]?[a-z0-9]+"));
    QStringList words;
    for (auto it = word.globalMatch(name); it.hasNext();) {
        QString w = it.next().captured().toLower();
        if (w.size() > 3 && w.endsWith(QLatin1Char('s')))
            w.chop(1);
        words << w;
    }
    return words;
}

/**
 * Whether a file named @p stem is the room of @p className: its own name, a family
 * whose words all appear in the class name in order (WindowHandlers for
 * WindowCascadeHandler), or a part of the class (HelpManagerViewers for HelpManager).
 */
bool isRoomOf(const QString &className, const QString &stem)
{
    if (stem == className || stem.startsWith(className))
        return true;
    const QStringList classWords = wordsOf(className);
    qsizetype at = 0;
    for (const QString &w : wordsOf(stem)) {
        at = classWords.indexOf(w, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

/** "class path" or "d-of path" per line: what the names still owe, and why (after a '#'). */
QSet<QString> pendingRooms()
{
    QSet<QString> pending;
    const QString text = readText(QStringLiteral(TARN_PENDING_ROOMS));
    for (QString line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        line = line.section(QLatin1Char('#'), 0, 0).simplified();
        if (!line.isEmpty())
            pending.insert(line);
    }
    return pending;
}

/** The public classes defined outside their rooms, as "class path". */
QStringList classesOutsideTheirRooms()
{
    QSet<QString> publicClasses;
    for (const QString &header : filesUnder(QStringLiteral("include/gui/tarn"), { "*.h" })) {
        if (!header.contains(QLatin1String("/port/")))
            publicClasses.insert(QFileInfo(header).completeBaseName());
    }
    // The classes made from the command catalogue live with the catalogue.
    QSet<QString> catalogueClasses;
    static const QRegularExpression generated(
        QStringLiteral("^TARN_STANDARD_ACTION_CLASS\\((\\w+),"), QRegularExpression::MultilineOption);
    for (auto it = generated.globalMatch(
             readText(sourceDir + QStringLiteral("/src/actions/StandardActionClasses.inc")));
         it.hasNext();)
        catalogueClasses.insert(it.next().captured(1));

    // An out-of-line member from the first column ("void X::f(", "X::X(", "X::~X("), or
    // the macro that spells out a standard handler's members.
    static const QRegularExpression definition(
        QStringLiteral("^(?:[\\w:<>,*&][\\w:<>,*& ]*[\\s*&])?(?:Gui::Tarn::)?(\\w+)::~?\\w+\\s*\\(|"
                       "^TARN_STANDARD_HANDLER\\((\\w+),"),
        QRegularExpression::MultilineOption);
    QStringList outside;
    for (const QString &source : filesUnder(QStringLiteral("src"), { "*.cpp" })) {
        const QString stem = QFileInfo(source).completeBaseName();
        const bool isCatalogue = relative(source).startsWith(QLatin1String("src/actions/StandardAction"));
        QSet<QString> seen;
        for (auto it = definition.globalMatch(readText(source)); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString className = match.captured(1).isEmpty() ? match.captured(2)
                                                                  : match.captured(1);
            if (!publicClasses.contains(className) || seen.contains(className))
                continue;
            seen.insert(className);
            if (isRoomOf(className, stem) || (isCatalogue && catalogueClasses.contains(className)))
                continue;
            outside << className + QLatin1Char(' ') + relative(source);
        }
    }
    return outside;
}

/**
 * The headers whose private object is held otherwise than std::unique_ptr<...> const d,
 * as "d-of path": a raw pointer leaves its deletion to code that may forget it (or to a
 * Qt parent that deletes it later than the class expects), a non-const one can be
 * replaced behind the class's back.
 */
QStringList privateObjectsHeldOtherWays()
{
    static const QRegularExpression member(
        QStringLiteral("^[ \\t]+([^\\n;(){}]*[\\s*])d;"), QRegularExpression::MultilineOption);
    static const QRegularExpression oneWay(QStringLiteral("^std::unique_ptr<(?:class )?\\w+> const$"));
    QStringList otherWays;
    QStringList headers = filesUnder(QStringLiteral("include/gui/tarn"), { "*.h" });
    headers << filesUnder(QStringLiteral("src"), { "*_p.h" });
    for (const QString &header : std::as_const(headers)) {
        for (auto it = member.globalMatch(readText(header)); it.hasNext();) {
            if (!oneWay.match(it.next().captured(1).trimmed()).hasMatch()) {
                otherWays << QStringLiteral("d-of ") + relative(header);
                break;
            }
        }
    }
    return otherWays;
}

/** The entries of @p found that the pending list does not excuse. */
QStringList notPending(const QStringList &found)
{
    const QSet<QString> pending = pendingRooms();
    QStringList refused;
    for (const QString &entry : found) {
        if (!pending.contains(entry))
            refused << entry;
    }
    return refused;
}

} // namespace

class TestRooms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roomsAreFoundByName_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("isRoom");
        QTest::newRow("own name") << "FileQuitHandler" << "FileQuitHandler" << true;
        QTest::newRow("family") << "WindowCascadeHandler" << "WindowHandlers" << true;
        QTest::newRow("family with a prefix") << "CMdiSubWindow" << "MdiSubWindow" << true;
        QTest::newRow("part of the class") << "HelpManager" << "HelpManagerViewers" << true;
        QTest::newRow("another family") << "FileQuitHandler" << "WindowHandlers" << false;
        QTest::newRow("words out of order") << "WindowDockHandler" << "DockWindowHandler" << false;
        QTest::newRow("another class") << "WindowDockHandler" << "MainWindowCloneHandler" << false;
    }

    void roomsAreFoundByName()
    {
        QFETCH(QString, className);
        QFETCH(QString, stem);
        QFETCH(bool, isRoom);
        QCOMPARE(isRoomOf(className, stem), isRoom);
    }

    void publicClassesLiveInRoomsNamedAfterThem()
    {
        const QStringList refused = notPending(classesOutsideTheirRooms());
        QVERIFY2(refused.isEmpty(),
            qPrintable(QStringLiteral("public classes whose code lives in a file named after "
                                      "something else:\n")
                + refused.join(QLatin1Char('\n'))));
    }

    void pendingRoomsAreStillOwed()
    {
        QSet<QString> stale = pendingRooms();
        for (const QString &entry : classesOutsideTheirRooms() + privateObjectsHeldOtherWays())
            stale.remove(entry);
        QStringList gone = stale.values();
        gone.sort();
        QVERIFY2(gone.isEmpty(),
            qPrintable(QStringLiteral("moved to their rooms; remove them from the pending list:\n")
                + gone.join(QLatin1Char('\n'))));
    }

    void privateHeadersEndInP()
    {
        QStringList misnamed;
        for (const QString &header : filesUnder(QStringLiteral("src"), { "*.h" })) {
            if (!header.endsWith(QLatin1String("_p.h")))
                misnamed << relative(header);
        }
        QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed.join(QLatin1Char('\n'))));
    }

    void privateObjectsAreHeldOneWay()
    {
        const QStringList refused = notPending(privateObjectsHeldOtherWays());
        QVERIFY2(refused.isEmpty(),
            qPrintable(QStringLiteral("private objects not held as std::unique_ptr<XImp> const d:\n")
                + refused.join(QLatin1Char('\n'))));
    }
};

TARN_TEST_CORE_MAIN(TestRooms)

#include "test_rooms.moc"
