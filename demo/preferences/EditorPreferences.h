#ifndef TARN_DEMO_EDITORPREFERENCES_H
#define TARN_DEMO_EDITORPREFERENCES_H

#include <QtCore/QObject>

namespace Gui::Tarn {
class DataCollector;
class PropItem;
} // namespace Gui::Tarn

/**
 * The demo's own pages of Edit > Preferences: "Editor" with "Font" and "Tabs"
 * below it. Applying them changes the font and the tab width of every open text
 * document and of those opened later.
 */
class EditorPreferences : public QObject
{
    Q_OBJECT

public:
    explicit EditorPreferences(QObject *parent);

public Q_SLOTS:
    void createPage(QWidget *parent, Gui::Tarn::PropItem *item);

private:
    void onDataRequested(Gui::Tarn::DataCollector &request);
};

#endif
