#ifndef GUI_TARN_FIFACTIONMAPPER_H
#define GUI_TARN_FIFACTIONMAPPER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

#include <memory>

namespace Gui {
namespace Tarn {

/**
 * Routes a main window's shared "next result", "previous result" and "stop" commands
 * to the find-in-files results panel that is visible. Every FifManager holds one.
 */
class GUI_TARN_EXPORT FifActionMapper : public QObject
{
    Q_OBJECT

public:
    explicit FifActionMapper(QObject *parent = nullptr);
    ~FifActionMapper() override;

private:
    std::unique_ptr<class FifActionMapperImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
