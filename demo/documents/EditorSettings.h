#ifndef TARN_DEMO_EDITORSETTINGS_H
#define TARN_DEMO_EDITORSETTINGS_H

#include <QtGui/QFont>

class QPlainTextEdit;

/**
 * The text documents' font and tab width, kept in the application's settings.
 * The demo's Preferences change them; every text document opened afterwards
 * starts with them.
 */
namespace EditorSettings {

constexpr int minimumTabWidth = 1;
constexpr int maximumTabWidth = 16;

struct Values
{
    QFont font;
    int tabWidth = 4;
};

/** The stored values, or a fixed-width font and tabs of 4 when nothing valid is stored. */
Values load();
void store(const Values &values);
void applyTo(QPlainTextEdit *editor, const Values &values);
/** Applies @p values to every open text document; returns how many there are. */
int applyToOpenDocuments(const Values &values);

} // namespace EditorSettings

#endif
