/*
 * Exercises the CSV and XML table writers and the export dialog as Qt Test cases. Helpers build
 * item models, run a writer into an in-memory buffer, and parse the output back so it can be
 * compared cell for cell. The CSV tests check field quoting, the two head comment lines, path
 * fields for tree rows and hidden columns. The XML tests check how titles become element names,
 * how item elements nest, that cells without data are skipped and that hostile text still parses.
 * The dialog tests must give ScriptedModalDriver its answers before each exportDialog call, then
 * check the file dialogs and message boxes it recorded.
 */
#include <gui/tarn/CsvImWriter.h>
#include <gui/tarn/ImExportDialog.h>
#include <gui/tarn/XmlImWriter.h>

#include "FileSizeLimit.h"
#include "ScriptedModalDriver.h"
#include "TestMain.h"
#include "UnprivilegedRun.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

namespace {

/** A flat table; the first row holds the column titles. */
std::unique_ptr<QStandardItemModel> tableModel(const QList<QStringList> &rows)
{
    // An empty rows list gives no titles and no rows, because value(0) returns an empty list. The
    // loop starts at 1 so the title row is not added again as data.
    auto model = std::make_unique<QStandardItemModel>();
    model->setHorizontalHeaderLabels(rows.value(0));
    for (int row = 1; row < rows.size(); ++row) {
        QList<QStandardItem *> items;
        for (const QString &cell : rows.at(row))
            items.append(new QStandardItem(cell));
        // The model owns the appended items. A row shorter than the titles leaves its remaining
        // cells without an item.
        model->appendRow(items);
    }
    return model;
}

/** A model whose header has data for no column: the titles are the column numbers. */
class UntitledModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    // Returns an invalid variant for every section, orientation and role.
    // csvTitlesAreQuotedOrNumbered expects the writer to fall back to 0-based column numbers.
    QVariant headerData(int, Qt::Orientation, int) const override { return QVariant(); }
};

// Returns the "<write failed>" marker instead of partial bytes, so a failed write shows up in the
// QCOMPARE message. header is passed through so hiddenColumnsAreLeftOut can hide sections.
QByteArray csvOf(const QAbstractItemModel &model, QHeaderView *header = nullptr)
{
    // A QBuffer with no byte array of its own writes into an internal one. It must be open for
    // writing before the writer uses it.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CsvImWriter writer(&buffer);
    writer.setHeaderView(header);
    if (!writer.write(model))
        return "<write failed>";
    return buffer.data();
}

// The order is start document, optional comment, model, end document, so the comment sits before
// the rows. On failure the marker is returned without closing the document.
QByteArray xmlOf(const QAbstractItemModel &model, const QString &comment = QString())
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    XmlImWriter writer(&buffer);
    writer.writeStartDocument();
    if (!comment.isEmpty())
        writer.writeSafeComment(comment);
    if (!writer.write(model))
        return "<write failed>";
    writer.writeEndDocument();
    return buffer.data();
}

/** The lines of CSV text after the two head lines (version, date). */
QList<QByteArray> csvBody(const QByteArray &csv)
{
    // Output that ends in '\n' gives a final empty element, which is why the expected lists end
    // with "". A cell or title with a line break is split across two entries.
    QList<QByteArray> lines = csv.split('\n');
    return lines.mid(2);
}

/** Reads CSV text as RFC 4180 describes it; comment lines ("# ...") are skipped. */
QList<QStringList> parseCsv(const QString &text)
{
    // record collects the current line's fields. quoted is true between an opening quote and its
    // closing quote. atLineStart lets a '#' count as a comment only as a record's first character.
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool atLineStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A '#' inside a quoted field or after a comma is data. So a cell that starts with '#'
        // must reach the file quoted, as the "leading #" row of csvFieldBytes expects.
        if (atLineStart && c == QLatin1Char('#')) {
            // This moves i onto the newline, and ++i then steps past it while atLineStart stays
            // true, so consecutive comment lines are all skipped. A comment with no newline ends
            // the parse.
            i = text.indexOf(QLatin1Char('\n'), i);
            if (i < 0)
                break;
            continue;
        }
        atLineStart = false;
        if (quoted) {
            // A doubled quote inside quotes yields one quote: "say ""hi""" reads as say "hi".
            if (c == QLatin1Char('"') && i + 1 < text.size()
                && text.at(i + 1) == QLatin1Char('"')) {
                field.append(c);
                ++i;
            } else if (c == QLatin1Char('"')) {
                // A closing quote only ends quoting; any characters after it are appended to the
                // same field.
                quoted = false;
            } else {
                field.append(c);
            }
        } else if (c == QLatin1Char('"')) {
            // The opening quote switches to quoted mode and is not stored.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            record.append(field);
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            record.append(field);
            records.append(record);
            record.clear();
            field.clear();
            atLineStart = true;
        } else {
            field.append(c);
        }
    }
    // A record not ended by '\n' is dropped, so the writer's final newline is needed for the last
    // row to count.
    return records;
}

/** Splits a path field into the texts it was made of: "\\" takes the next character as it is. */
QStringList splitPath(const QString &path)
{
    // An empty field means a top-level row, so it yields no elements rather than one empty
    // element.
    if (path.isEmpty())
        return {};
    // Starts with one empty element so characters before the first '/' have somewhere to go.
    QStringList elements(QString {});
    for (qsizetype i = 0; i < path.size(); ++i) {
        // A backslash takes the next character literally: "a\/b" reads as one element "a/b", while
        // "a/b" reads as "a" and "b". A lone backslash at the end falls through and is kept as it
        // is.
        if (path.at(i) == QLatin1Char('\\') && i + 1 < path.size())
            elements.last().append(path.at(++i));
        else if (path.at(i) == QLatin1Char('/'))
            elements.append(QString());
        else
            elements.last().append(path.at(i));
    }
    return elements;
}

/** The rows of a tree in pre-order, each as its ancestors' first-column texts and its own. */
QList<QStringList> rowsWithAncestors(const QAbstractItemModel &model,
    const QModelIndex &parent = QModelIndex(), const QStringList &ancestors = {})
{
    // Only column 0 is read. Each row is appended before its children, so the list is in
    // pre-order. Example: "src, main" > "lib" > "x.c" gives ["src, main"], ["src, main","lib"],
    // ["src, main","lib","x.c"].
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex item = model.index(row, 0, parent);
        rows.append(ancestors + QStringList { item.data().toString() });
        rows += rowsWithAncestors(model, item, ancestors + QStringList { item.data().toString() });
    }
    return rows;
}

/**
 * Reads the rows of an XML export back as a reader of the format does: every "item"
 * is a row, every other element inside it one of its columns. Each row comes as its
 * depth, then "column=text" for each column.
 */
QList<QStringList> readXmlRows(const QByteArray &xml, QString *error)
{
    QList<QStringList> rows;
    QXmlStreamReader reader(xml);
    // Starts at -1 so a top-level item gets depth 0 and each nested item one more.
    int depth = -1;
    // Holds indices into rows, not copies, so a column element that follows a closed nested item
    // still goes to its outer row.
    QList<qsizetype> open; // the rows being read, innermost last
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("item")) {
            ++depth;
            open.append(rows.size());
            rows.append({ QString::number(depth) });
        } else if (reader.isEndElement() && reader.name() == QLatin1String("item")) {
            --depth;
            open.removeLast();
        } else if (reader.isStartElement() && !open.isEmpty()) {
            const QString column = reader.name().toString();
            // readElementText reads up to the column's own end tag, so that end tag never reaches
            // the item branch above.
            rows[open.last()].append(column + QLatin1Char('=') + reader.readElementText());
        }
    }
    // error is written only when parsing fails, so callers pass an empty string and check it
    // afterwards.
    if (reader.hasError())
        *error = reader.errorString();
    return rows;
}

// Cells a spreadsheet user really types, and some they should not.
const QStringList awkwardCells = {
    QStringLiteral("plain"),
    QStringLiteral("a,b"),
    QStringLiteral("say \"hi\""),
    QStringLiteral("two\nlines"),
    QStringLiteral("dos\r\nline"),
    QStringLiteral("old\rmac"),
    QStringLiteral("=SUM(A1:A2)"),
    QStringLiteral("Grüße, 日本"),
    QString::fromUtf8("\xF0\x9F\x98\x80 beyond the BMP"),
    QStringLiteral("tab\there"),
    QStringLiteral("  padded  "),
    QString(),
    QStringLiteral("\"leading quote"),
};

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    // A missing file yields a marker rather than empty bytes, so comparisons fail with a readable
    // value.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Each private slot is a test case. A slot named X_data supplies the rows that X reads with
// QFETCH.
class TestTableExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only a comma, a quote, CR, LF or a leading '#' get a quoted field. A leading '=', tabs,
    // control characters and blanks are expected to pass through unquoted, and non-ASCII text as
    // UTF-8 bytes.
    void csvFieldBytes_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << QStringLiteral("a.txt") << QByteArray("a.txt");
        QTest::newRow("number") << QStringLiteral("12") << QByteArray("12");
        QTest::newRow("empty") << QString() << QByteArray("");
        QTest::newRow("comma") << QStringLiteral("a,b") << QByteArray("\"a,b\"");
        // Inner quotes are doubled and the whole field is wrapped in quotes.
        QTest::newRow("quote") << QStringLiteral("say \"hi\"") << QByteArray("\"say \"\"hi\"\"\"");
        QTest::newRow("lone quote") << QStringLiteral("\"") << QByteArray("\"\"\"\"");
        QTest::newRow("line feed") << QStringLiteral("a\nb") << QByteArray("\"a\nb\"");
        QTest::newRow("carriage return") << QStringLiteral("a\rb") << QByteArray("\"a\rb\"");
        QTest::newRow("crlf") << QStringLiteral("a\r\nb") << QByteArray("\"a\r\nb\"");
        QTest::newRow("leading =") << QStringLiteral("=1+2") << QByteArray("=1+2");
        // A bare leading '#' would read as a comment line when it starts a record. The "inner #"
        // row shows that only the leading position is quoted.
        QTest::newRow("leading #")
            << QStringLiteral("# not a comment") << QByteArray("\"# not a comment\"");
        QTest::newRow("inner #") << QStringLiteral("a#b") << QByteArray("a#b");
        QTest::newRow("tab") << QStringLiteral("a\tb") << QByteArray("a\tb");
        QTest::newRow("control") << QStringLiteral("a\x01z") << QByteArray("a\x01z");
        QTest::newRow("blanks") << QStringLiteral(" x ") << QByteArray(" x ");
        QTest::newRow("non-ASCII") << QStringLiteral("Grüße")
                                   << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                                 "e");
        QTest::newRow("beyond BMP")
            << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("\xF0\x9F\x98\x80");
    }

    void csvFieldBytes()
    {
        QFETCH(QString, cell);
        QFETCH(QByteArray, field);
        // A top-level row with Name "x" and the cell under test as Value.
        auto model = tableModel({ { "Name", "Value" }, { "x", cell } });
        const QByteArray csv = csvOf(*model);
        // Compares only what follows the title line, so the version and date head lines do not
        // matter.
        const QByteArray titles("Path,Name,Value\n");
        QVERIFY2(csv.contains(titles), csv.constData());
        // Expects an empty path field, then "x", then the field. For the comma row that is
        // ,x,"a,b" and a newline.
        QCOMPARE(csv.mid(csv.indexOf(titles) + titles.size()), QByteArray(",x,") + field + "\n");
    }

    void csvOfFlatTable()
    {
        auto model = tableModel({ { "File Name", "Line" }, { "a.txt", "12" }, { "b.txt", "7" } });
        const QByteArray csv = csvOf(*model);
        const QList<QByteArray> lines = csv.split('\n');
        // The version line must match exactly. The date line is checked only by its prefix because
        // its value changes.
        QCOMPARE(lines.value(0), QByteArray("# version: 11.1"));
        QVERIFY2(lines.value(1).startsWith("# date: "), lines.value(1).constData());
        QCOMPARE(lines.mid(2),
            QList<QByteArray>({ "Path,File Name,Line", ",a.txt,12", ",b.txt,7", "" }));
    }

    void csvTitlesAreQuotedOrNumbered()
    {
        auto hostile = tableModel({ { "a,b", "say \"x\"", "two\nlines" }, { "1", "2", "3" } });
        // A split at '\n' cuts the third title at its line break, leaving only "two in the first
        // body line.
        QCOMPARE(
            csvBody(csvOf(*hostile)).value(0), QByteArray("Path,\"a,b\",\"say \"\"x\"\"\",\"two"));
        // One row and two columns with no header data give the titles 0 and 1.
        UntitledModel untitled(1, 2);
        QCOMPARE(csvBody(csvOf(untitled)).value(0), QByteArray("Path,0,1"));
    }

    void csvReadsBackCellForCell()
    {
        QStringList titles;
        // Each title holds a comma and quotes, e.g. Column 1, "1", so titles must be quoted like
        // cells.
        for (int i = 0; i < awkwardCells.size(); ++i)
            titles.append(QStringLiteral("Column %1, \"%2\"").arg(i).arg(i));
        // The same row appears twice, so the parser must resync after a record full of quoted line
        // breaks and CRs.
        auto model = tableModel({ titles, awkwardCells, awkwardCells });
        const QList<QStringList> records = parseCsv(QString::fromUtf8(csvOf(*model)));
        // A miscounted quote would merge or split records and change this count from titles plus
        // two rows.
        QCOMPARE(records.size(), 3);
        QCOMPARE(records.at(0), QStringList { "Path" } + titles);
        QCOMPARE(records.at(1), QStringList { QString() } + awkwardCells);
        QCOMPARE(records.at(2), QStringList { QString() } + awkwardCells);
    }

    void csvOfTreeHasPathFields()
    {
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({ "Name", "Size" });
        auto *top = new QStandardItem(QStringLiteral("src, main"));
        auto *folder = new QStandardItem(QStringLiteral("lib"));
        folder->appendRow({ new QStandardItem(QStringLiteral("x.c")), new QStandardItem("3") });
        top->appendRow({ folder, new QStandardItem("2") });
        model.appendRow({ top, new QStandardItem("1") });
        model.appendRow({ new QStandardItem(QStringLiteral("doc")), new QStandardItem("4") });
        // A path field joins the ancestors' first-column texts with '/' and is quoted when it has
        // a comma. x.c under "src, main" and "lib" gets "src, main/lib".
        QCOMPARE(csvBody(csvOf(model)),
            QList<QByteArray>({ "Path,Name,Size", ",\"src, main\",1", "\"src, main\",lib,2",
                "\"src, main/lib\",x.c,3", ",doc,4", "" }));
    }

    void csvOfTreeReadsBackRowForRow()
    {
        // Rows whose texts look like the format's own marks: a comment, the path's
        // separator, its escape.
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({ "Name" });
        const auto add = [](auto *parent, const QString &text) {
            auto *item = new QStandardItem(text);
            parent->appendRow(item);
            return item;
        };
        // The child's path field starts with "# notes", which would read as a comment line unless
        // the writer quotes or escapes it.
        add(add(model.invisibleRootItem(), QStringLiteral("# notes")), QStringLiteral("first"));
        // This row and the next yield the same characters a, /, b for their children's paths. Only
        // an escaped separator lets them read back differently.
        add(add(model.invisibleRootItem(), QStringLiteral("a/b")), QStringLiteral("x"));
        add(add(add(model.invisibleRootItem(), QStringLiteral("a")), QStringLiteral("b")),
            QStringLiteral("x"));
        // A backslash that ends one ancestor and one inside a single ancestor must also stay apart
        // after the escape is applied.
        add(add(add(model.invisibleRootItem(), QStringLiteral("back\\")), QStringLiteral("/slash")),
            QStringLiteral("leaf"));
        add(add(model.invisibleRootItem(), QStringLiteral("back\\/slash")), QStringLiteral("leaf"));

        const QList<QStringList> records = parseCsv(QString::fromUtf8(csvOf(model)));
        QList<QStringList> read;
        // The title record is skipped. Each path field is split back into its ancestors and the
        // row's own Name is added, matching rowsWithAncestors.
        for (const QStringList &record : records.mid(1))
            read.append(splitPath(record.value(0)) + QStringList { record.value(1) });
        QCOMPARE(read, rowsWithAncestors(model));
    }

    void xmlColumnsNeverReadAsRows()
    {
        QStandardItemModel model;
        // A column titled "item" would clash with the row element. The expected rows show it
        // becomes "_item" and "_item" becomes "__item", so neither is read as a row and the two
        // stay distinct.
        model.setHorizontalHeaderLabels({ "Name", "item", "_item" });
        auto *top = new QStandardItem(QStringLiteral("top"));
        top->appendRow({ new QStandardItem(QStringLiteral("child")),
            new QStandardItem(QStringLiteral("c1")), new QStandardItem(QStringLiteral("c2")) });
        model.appendRow({ top, new QStandardItem(QStringLiteral("t1")),
            new QStandardItem(QStringLiteral("t2")) });

        QString error;
        const QList<QStringList> rows = readXmlRows(xmlOf(model), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(rows,
            (QList<QStringList> { { "0", "Name=top", "_item=t1", "__item=t2" },
                { "1", "Name=child", "_item=c1", "__item=c2" } }));
    }

    void hiddenColumnsAreLeftOut()
    {
        auto model = tableModel({ { "Hidden", "Shown" }, { "h1", "s1" } });
        QTableView view;
        view.setModel(model.get());
        // The header must belong to a view on the same model. Hiding section 0 must drop both its
        // title and its cells.
        view.horizontalHeader()->hideSection(0);
        QCOMPARE(csvBody(csvOf(*model, view.horizontalHeader())),
            QList<QByteArray>({ "Path,Shown", ",s1", "" }));
        // Written without start or end document; only the elements the writer produces are
        // checked.
        const QByteArray xml = [&] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            XmlImWriter writer(&buffer);
            writer.setHeaderView(view.horizontalHeader());
            writer.write(*model);
            return buffer.data();
        }();
        QVERIFY(xml.contains("<Shown>s1</Shown>"));
        QVERIFY(!xml.contains("Hidden"));
    }

    void csvCommentMarksEveryLine()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CsvImWriter writer(&buffer);
        // Each line break, a CRLF counting once, starts a new "# " line. Commas and quotes inside
        // the comment are left unescaped.
        writer.writeComment(QStringLiteral("Results\nof,\"the\"\r\nsearch"));
        // Flushed so any output the writer still holds reaches the buffer before it is read.
        writer.flush();
        QCOMPARE(buffer.data(), QByteArray("# Results\n# of,\"the\"\n# search\n"));
    }

    void xmlElementNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("element");
        QTest::newRow("blank") << QStringLiteral("File Name") << QStringLiteral("File_Name");
        QTest::newRow("plain") << QStringLiteral("Line") << QStringLiteral("Line");
        // A name may not start with a digit, so "_" is prefixed.
        QTest::newRow("digit") << QStringLiteral("1") << QStringLiteral("_1");
        // The blank and the '#' each become '_', giving "Line__".
        QTest::newRow("hash") << QStringLiteral("Line #") << QStringLiteral("Line__");
        QTest::newRow("empty") << QString() << QStringLiteral("_");
        QTest::newRow("colon") << QStringLiteral("a:b") << QStringLiteral("a_b");
        // A leading hyphen gets a "_" prefix instead of being replaced.
        QTest::newRow("leading hyphen") << QStringLiteral("-x") << QStringLiteral("_-x");
        // '<', '>' and '&' each become '_': "<b>&" gives "_b__".
        QTest::newRow("markup") << QStringLiteral("<b>&") << QStringLiteral("_b__");
        QTest::newRow("non-ASCII") << QStringLiteral("Größe") << QStringLiteral("Größe");
        QTest::newRow("line break") << QStringLiteral("a\nb") << QStringLiteral("a_b");
    }

    void xmlElementNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, element);
        QString spaced = title;
        // spaced is a copy, so the model below still gets the raw title. The direct call sees
        // blanks already turned into '_', while the export must reach the same name from the raw
        // title.
        QCOMPARE(XmlImWriter::toElementName(spaced.replace(QLatin1Char(' '), QLatin1Char('_'))),
            element);
        auto model = tableModel({ { title }, { "v" } });
        QXmlStreamReader reader(xmlOf(*model));
        QString found;
        // Descends into root and stops at the first item. The next start element is then the
        // item's first column.
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("item")) {
                reader.readNextStartElement();
                found = reader.name().toString();
                break;
            }
            if (reader.name() != QLatin1String("root"))
                reader.skipCurrentElement();
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(found, element);
    }

    void hostileXmlReadsBackCleanly()
    {
        // Every title here needs its name changed, and one of them is empty.
        const QStringList titles = { "Line #", "1", "", "a:b", "Name", "-x" };
        QStringList cells = { QStringLiteral("bell\x07 and vt\x0B"), QStringLiteral("]]> <&> \"'"),
            QStringLiteral("cr\rlf\ncrlf\r\n"), QString::fromUtf8("\xF0\x9F\x98\x80 ok"),
            QStringLiteral("=cmd|' /C calc'!A0"), QStringLiteral("  blanks  ") };
        // A lone surrogate and U+FFFE are not allowed as XML characters.
        cells[0].append(QChar(0xD800)); // a lone surrogate
        cells[0].append(QChar(0xFFFE));
        auto model = tableModel({ titles, cells });
        const QByteArray xml = xmlOf(*model, QStringLiteral("a -- comment ending in -"));

        QStringList expected = cells;
        // The bell, the vertical tab, the surrogate and U+FFFE each read back as U+FFFD. Every
        // other cell, including the CR and CRLF text and "]]>", must come back unchanged.
        expected[0] = QStringLiteral("bell\uFFFD and vt\uFFFD\uFFFD\uFFFD");
        QStringList read;
        QString comment;
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isComment())
                comment = reader.text().toString();
            // Every element except root and item is a cell, taken in document order.
            if (reader.isStartElement() && reader.name() != QLatin1String("root")
                && reader.name() != QLatin1String("item"))
                read.append(reader.readElementText());
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString() + "\n" + xml));
        QCOMPARE(read, expected);
        QVERIFY(!comment.contains(QLatin1String("--")));
        QVERIFY(!comment.endsWith(QLatin1Char('-')));
        QVERIFY(comment.contains(QLatin1String("comment ending in")));
    }

    void xmlOfTreeNestsItems()
    {
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({ "Name" });
        auto *top = new QStandardItem(QStringLiteral("top"));
        top->appendRow(new QStandardItem(QStringLiteral("child")));
        model.appendRow(top);
        QXmlStreamReader reader(xmlOf(model));
        QStringList path;
        QStringList seen;
        while (!reader.atEnd()) {
            reader.readNext();
            // path counts the open item elements, so top is read at depth 1 and child at depth 2.
            if (reader.isStartElement() && reader.name() == QLatin1String("Name"))
                seen.append(QString::number(path.count(QStringLiteral("item"))) + ":"
                    + reader.readElementText());
            else if (reader.isStartElement())
                path.append(reader.name().toString());
            else if (reader.isEndElement() && reader.name() != QLatin1String("Name"))
                path.removeLast();
            // The root carries the same version string that the CSV head line shows.
            if (reader.isStartElement() && reader.name() == QLatin1String("root"))
                QCOMPARE(
                    reader.attributes().value(QLatin1String("version")), QLatin1String("11.1"));
        }
        QVERIFY(!reader.hasError());
        QCOMPARE(seen, QStringList({ "1:top", "2:child" }));
    }

    void xmlLeavesOutCellsWithoutData()
    {
        // Cell (0,1) has no item, while (1,1) has an item with an empty text.
        QStandardItemModel model(2, 2);
        model.setHorizontalHeaderLabels({ "Name", "Note" });
        model.setItem(0, 0, new QStandardItem(QStringLiteral("first")));
        model.setItem(1, 0, new QStandardItem(QStringLiteral("second")));
        model.setItem(1, 1, new QStandardItem(QString()));
        const QByteArray xml = xmlOf(model);
        // Only one of the two Note cells may produce an element.
        QCOMPARE(xml.count("<Note"), 1);
        QVERIFY(xml.contains("<Name>first</Name>"));
        // In CSV every row still has every field.
        QCOMPARE(csvBody(csvOf(model)),
            QList<QByteArray>({ "Path,Name,Note", ",first,", ",second,", "" }));
    }

    void exportToFileNeedsAKnownEnding()
    {
        QTemporaryDir folder;
        auto model = tableModel({ { "A" }, { "1" } });
        QString error;
        const QString fileName = folder.filePath(QStringLiteral("table.XML"));
        // The ending check is case-sensitive: ".XML" is refused, the error names the file and no
        // file is created.
        QVERIFY(!ImExportDialog::exportToFile(*model, QString(), fileName, &error));
        QVERIFY(error.contains(fileName));
        QVERIFY(!QFile::exists(fileName));
        // The same model is accepted once the ending is lower case, even with no error pointer.
        QVERIFY(ImExportDialog::exportToFile(*model, QString(), folder.filePath("table.xml")));
    }

    void writersWithoutDeviceFail()
    {
        auto model = tableModel({ { "A" }, { "1" } });
        // A writer with no device must report failure instead of writing.
        CsvImWriter csv(nullptr);
        XmlImWriter xml(nullptr);
        QVERIFY(!csv.write(*model));
        QVERIFY(!xml.write(*model));
    }

    void aFullDeviceMakesWriteFail()
    {
        // /dev/full accepts open but fails every write for lack of space, so write must report the
        // error.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("this system has no /dev/full");
        auto model = tableModel({ { "A", "B" }, { "1", "2" } });
        {
            QFile full(QStringLiteral("/dev/full"));
            QVERIFY(full.open(QIODevice::WriteOnly));
            CsvImWriter writer(&full);
            QVERIFY(!writer.write(*model));
        }
        {
            QFile full(QStringLiteral("/dev/full"));
            QVERIFY(full.open(QIODevice::WriteOnly));
            XmlImWriter writer(&full);
            QVERIFY(!writer.write(*model));
        }
    }

    void exportDialogWritesChosenFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("csv") << QStringLiteral("out.csv")
                             << QByteArray("# Results\n# version: 11.1");
        QTest::newRow("xml") << QStringLiteral("out.xml") << QByteArray("<?xml");
    }

    void exportDialogWritesChosenFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QTemporaryDir folder;
        const QString fileName = folder.filePath(name);
        auto model = tableModel({ { "File Name", "Line" }, { "a.txt", "12" } });
        ScriptedModalDriver modal;
        // The answer must be queued before exportDialog opens its file dialog.
        modal.answerNextFileDialog({ fileName });
        QString chosen;
        QVERIFY(ImExportDialog::exportDialog(*model, QStringLiteral("Results"),
            ImExportDialog::AllFormats, nullptr, folder.path(), &chosen));
        QCOMPARE(chosen, fileName);
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().at(0).title, QStringLiteral("Export Data"));
        // With both formats offered, the filter lists both endings and csv is the default suffix.
        QCOMPARE(modal.interactions().at(0).filter, QStringLiteral("Export File (*.csv *.xml)"));
        QCOMPARE(modal.interactions().at(0).directory, folder.path());
        QCOMPARE(modal.interactions().at(0).defaultSuffix, QStringLiteral("csv"));
        const QByteArray written = readAll(fileName);
        QVERIFY2(written.startsWith(start), written.constData());
        if (name.endsWith(QLatin1String(".csv")))
            QVERIFY(written.endsWith(",a.txt,12\n\n"));
        // The busy cursor must be restored once the export ends.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void exportDialogOffersFormats_data()
    {
        QTest::addColumn<int>("formats");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("csv") << int(ImExportDialog::CsvFormat) << "CSV File (*.csv)"
                             << "csv";
        QTest::newRow("xml") << int(ImExportDialog::XmlFormat) << "XML File (*.xml)"
                             << "xml";
    }

    void exportDialogOffersFormats()
    {
        QFETCH(int, formats);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        ScriptedModalDriver modal;
        // An empty answer cancels the dialog, so exportDialog returns false after one interaction.
        modal.answerNextFileDialog({});
        auto model = tableModel({ { "A" } });
        QVERIFY(!ImExportDialog::exportDialog(
            *model, QString(), ImExportDialog::FormatFlags(formats), nullptr, QString(), nullptr));
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().at(0).filter, filter);
        QCOMPARE(modal.interactions().at(0).defaultSuffix, suffix);
        // An empty directory argument makes the dialog start in the current directory.
        QCOMPARE(modal.interactions().at(0).directory, QDir::currentPath());
    }

    void exportDialogRefusesWithWarning_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("formats");
        QTest::addColumn<QString>("title");
        QTest::newRow("upper-case ending")
            << "out.XML" << int(ImExportDialog::AllFormats) << "Unsupported Format";
        QTest::newRow("other ending")
            << "out.txt" << int(ImExportDialog::AllFormats) << "Unsupported Format";
        QTest::newRow("format not offered")
            << "out.xml" << int(ImExportDialog::CsvFormat) << "Unsupported Format";
        // A folder that does not exist gives an "Error" box rather than "Unsupported Format".
        QTest::newRow("missing folder")
            << "no/such/folder/out.csv" << int(ImExportDialog::AllFormats) << "Error";
    }

    void exportDialogRefusesWithWarning()
    {
        QFETCH(QString, name);
        QFETCH(int, formats);
        QFETCH(QString, title);
        QTemporaryDir folder;
        const QString fileName = folder.filePath(name);
        ScriptedModalDriver modal;
        modal.answerNextFileDialog({ fileName });
        modal.answerAllMessageBoxes(QMessageBox::Ok);
        auto model = tableModel({ { "A" }, { "1" } });
        QString chosen;
        QVERIFY(!ImExportDialog::exportDialog(*model, QString(),
            ImExportDialog::FormatFlags(formats), nullptr, folder.path(), &chosen));
        QCOMPARE(chosen, QString());
        // Exactly two interactions are expected: the file dialog and then one warning box.
        QCOMPARE(modal.interactions().size(), 2);
        QCOMPARE(modal.interactions().at(1).kind, ScriptedModalDriver::Kind::MessageBox);
        QCOMPARE(modal.interactions().at(1).icon, QMessageBox::Warning);
        QCOMPARE(modal.interactions().at(1).title, title);
        QVERIFY(modal.interactions().at(1).text.contains(fileName));
        // A refused export must not create the file.
        QVERIFY(!QFile::exists(fileName));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void cancelledOrFormatlessExportAsksNothingMore()
    {
        ScriptedModalDriver modal;
        auto model = tableModel({ { "A" } });
        // NoFormat returns false before any dialog is shown.
        QVERIFY(!ImExportDialog::exportDialog(
            *model, QString(), ImExportDialog::NoFormat, nullptr, QString(), nullptr));
        QVERIFY(modal.interactions().isEmpty());
        modal.answerNextFileDialog({});
        QVERIFY(!ImExportDialog::exportDialog(
            *model, QString(), ImExportDialog::AllFormats, nullptr, QString(), nullptr));
        // Cancelling the file dialog must not lead to a message box.
        QCOMPARE(modal.interactions().size(), 1);
    }

    void readOnlyFileIsNotOverwritten()
    {
        TARN_RUN_WHERE_FILE_PERMISSIONS_APPLY();
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("locked.csv"));
        QFile locked(fileName);
        QVERIFY(locked.open(QIODevice::WriteOnly));
        locked.write("keep");
        locked.close();
        // Leaves only the owner's read permission, so opening the file for writing should fail.
        locked.setPermissions(QFileDevice::ReadOwner);
        // An account that can write read-only files, such as root, cannot test this.
        if (QFileInfo(fileName).isWritable())
            QSKIP("read-only files are writable for this user (root)");
        ScriptedModalDriver modal;
        modal.answerNextFileDialog({ fileName });
        modal.answerAllMessageBoxes(QMessageBox::Ok);
        auto model = tableModel({ { "A" }, { "1" } });
        QVERIFY(!ImExportDialog::exportDialog(
            *model, QString(), ImExportDialog::AllFormats, nullptr, folder.path(), nullptr));
        // value(1) gives an empty interaction when there is no second one, so the comparison fails
        // rather than asserting.
        QCOMPARE(modal.interactions().value(1).title, QStringLiteral("Error"));
        QCOMPARE(modal.interactions().value(1).text,
            QStringLiteral("Cannot write file %1. This file is read-only and cannot be "
                           "overwritten.")
                .arg(fileName));
        QCOMPARE(readAll(fileName), QByteArray("keep"));
    }

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("results.csv"));
        QFile old(fileName);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old export\n");
        old.close();
        QList<QStringList> rows = { { "Text" } };
        // 2000 rows of about 40 characters each produce far more than 4096 bytes.
        for (int i = 0; i < 2000; ++i)
            rows.append({ QStringLiteral("row %1 with some text to fill the file").arg(i) });
        auto model = tableModel(rows);
        ScriptedModalDriver modal;
        modal.answerNextFileDialog({ fileName });
        modal.answerAllMessageBoxes(QMessageBox::Ok);
        bool exported = true;
        {
            // The limit exists only for the export call, so readAll and entryList below run
            // without it.
            const Tarn::Test::FileSizeLimit limit(4096);
            exported = ImExportDialog::exportDialog(
                *model, QString(), ImExportDialog::AllFormats, nullptr, folder.path(), nullptr);
        }
        QVERIFY(!exported);
        QCOMPARE(modal.interactions().size(), 2);
        QCOMPARE(modal.interactions().at(1).title, QStringLiteral("Error"));
        // The old content must survive the failed write.
        QCOMPARE(readAll(fileName), QByteArray("the old export\n"));
        // Only the original file may remain: the failed export leaves no partial or extra file in
        // the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "results.csv" });
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

// The .moc include below is needed because this Q_OBJECT class is declared in a .cpp file.
TARN_TEST_MAIN(TestTableExport)

#include "test_table_export.moc"
