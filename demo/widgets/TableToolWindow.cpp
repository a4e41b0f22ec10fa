/*
 * Creates a dock window that shows a two-column table of five hard-to-export strings above an
 * "Export..." button. The button, and any action connected to exportTable, passes the table's
 * model to the library's export dialog. When TARN_DEMO_REPORT is set, exportTable prints to
 * standard output whether a file was written.
 */
#include "TableToolWindow.h"

#include <gui/tarn/ImExportDialog.h>

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

TableToolWindow::TableToolWindow(QWidget *parent)
    : QDockWidget(tr("Table"), parent)
    , m_table(new QTableWidget)
{
    setObjectName(QStringLiteral("TableToolWindow"));
    // Each row must hold at least two strings, because the fill loop reads columns 0 and 1 with
    // at().
    const QList<QStringList> rows = {
        { QStringLiteral("comma"), QStringLiteral("a,b") },
        { QStringLiteral("quote"), QStringLiteral("say \"hi\"") },
        { QStringLiteral("break"), QStringLiteral("two\nlines") },
        { QStringLiteral("non-ASCII"), QStringLiteral("Grüße, 日本") },
        { QStringLiteral("formula"), QStringLiteral("=SUM(A1:A2)") },
    };
    m_table->setColumnCount(2);
    // The cast is needed because rows.size() is a qsizetype, while setRowCount takes an int.
    m_table->setRowCount(int(rows.size()));
    m_table->setHorizontalHeaderLabels({ tr("Item"), tr("Text, with comma") });
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 2; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(rows.at(row).at(column)));
    }
    // The text column takes up all the width left over.
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto *exportButton = new QPushButton(tr("Export..."));
    exportButton->setObjectName(QStringLiteral("ExportButton"));
    connect(exportButton, &QPushButton::clicked, this, &TableToolWindow::exportTable);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_table);
    layout->addWidget(exportButton, 0, Qt::AlignRight);
    setWidget(content);
}

void TableToolWindow::exportTable()
{
    QString fileName;
    // The dialog works on the model, so any edits made in the table are exported. The return value
    // is true only when a file was written.
    const bool exported = Gui::Tarn::ImExportDialog::exportDialog(*m_table->model(),
        tr("Awkward cells"), Gui::Tarn::ImExportDialog::AllFormats, this, QString(), &fileName);
    // With TARN_DEMO_REPORT set, tells the smoke test what the export did.
    if (qEnvironmentVariableIsSet("TARN_DEMO_REPORT")) {
        std::printf("export=%s\n", exported ? "written" : "not-written");
        // The flush makes the line reach a reading pipe at once instead of staying in the buffer.
        std::fflush(stdout);
    }
}
