/*
 * Reads and writes the text editors' font and tab width in the application's settings, and pushes
 * them onto editors. load falls back for each value separately, to a fixed-width system font and
 * the struct's default tab width. With no application instance, nothing is read or stored.
 * applyToOpenDocuments finds editors by the object name TextSubWindow gives them, so editorName
 * and that name must stay equal.
 */
#include "EditorSettings.h"

#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/Settings.h>

#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>

namespace EditorSettings {

namespace {

const char fontKey[] = "Demo Editor/Font";
const char tabWidthKey[] = "Demo Editor/Tab Width";
// The object name of the text documents' editors.
const char editorName[] = "TextEditor";

Gui::Tarn::Settings *settings()
{
    Gui::Tarn::ApplicationBase *application = Gui::Tarn::ApplicationBase::getInstance();
    return application ? application->getSettings() : nullptr;
}

} // namespace

Values load()
{
    Values values;
    values.font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Gui::Tarn::Settings *store = settings();
    if (!store)
        return values;
    QFont font;
    // fromString fails on an empty or malformed string, so a missing key keeps the system font.
    if (font.fromString(store->getValue(QLatin1String(fontKey)).toString()))
        values.font = font;
    bool isNumber = false;
    const int tabWidth = store->getValue(QLatin1String(tabWidthKey)).toInt(&isNumber);
    // A stored width that is out of range or not a number is ignored rather than clamped. For
    // example, 20 leaves the default of 4.
    if (isNumber && tabWidth >= minimumTabWidth && tabWidth <= maximumTabWidth)
        values.tabWidth = tabWidth;
    return values;
}

void store(const Values &values)
{
    if (Gui::Tarn::Settings *store = settings()) {
        store->setValue(QLatin1String(fontKey), values.font.toString());
        store->setValue(QLatin1String(tabWidthKey), values.tabWidth);
    }
}

void applyTo(QPlainTextEdit *editor, const Values &values)
{
    editor->setFont(values.font);
    // The tab stop is a distance in pixels: the width of a space in the chosen font times the tab
    // width. With a 7-pixel space and a width of 4, that is 28.
    editor->setTabStopDistance(
        values.tabWidth * QFontMetricsF(values.font).horizontalAdvance(QLatin1Char(' ')));
}

int applyToOpenDocuments(const Values &values)
{
    int documents = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Only editors with the text documents' object name are touched; other QPlainTextEdits are
        // left alone. The count is of editors, so two windows on one document count as two.
        for (auto *editor : window->findChildren<QPlainTextEdit *>(QLatin1String(editorName))) {
            applyTo(editor, values);
            ++documents;
        }
    }
    return documents;
}

} // namespace EditorSettings
