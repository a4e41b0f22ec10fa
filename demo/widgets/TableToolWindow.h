#ifndef TARN_DEMO_TABLETOOLWINDOW_H
#define TARN_DEMO_TABLETOOLWINDOW_H

#include <QtWidgets/QDockWidget>

class QTableWidget;

/**
 * A tool window with a table of awkward cells (commas, quotes, line breaks,
 * non-ASCII text, a formula-like "=") and an "Export..." button that writes it to
 * CSV or XML with the library's export dialog.
 */
class TableToolWindow : public QDockWidget
{
    Q_OBJECT

public:
    explicit TableToolWindow(QWidget *parent);

public Q_SLOTS:
    /** Asks for a file and exports the table to it. */
    void exportTable();

private:
    QTableWidget *m_table;
};

#endif
