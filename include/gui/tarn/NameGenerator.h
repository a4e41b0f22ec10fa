#ifndef GUI_TARN_NAMEGENERATOR_H
#define GUI_TARN_NAMEGENERATOR_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

namespace Gui {
namespace Tarn {

/** Hands out numbered names per base name ("UntitledModel 1", "MainWindow1", ...). */
class GUI_TARN_EXPORT NameGenerator : public QObject
{
    Q_OBJECT

public:
    explicit NameGenerator(QObject *parent = nullptr);
    ~NameGenerator() override;
};

} // namespace Tarn
} // namespace Gui

#endif
