#ifndef GUI_TARN_WINDOWFLOATHANDLER_H
#define GUI_TARN_WINDOWFLOATHANDLER_H

#include <gui/tarn/MainWindowCloneHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Floats the active document into a new main window: a clone whose title,
 * icon and object name ("Floated" and the document's class) follow the document,
 * and whose Window menu docks it back instead.
 */
class GUI_TARN_EXPORT WindowFloatHandler : public MainWindowCloneHandler
{
    Q_OBJECT

public:
    explicit WindowFloatHandler(QObject *parent = nullptr);
    ~WindowFloatHandler() override;

    static QString Name();

    void updateAction(QAction *action) override;
    bool isFloating() const override;
};

} // namespace Tarn
} // namespace Gui

#endif
