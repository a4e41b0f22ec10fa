#ifndef TARN_DEMO_DIAGRAMTOOLBAR_H
#define TARN_DEMO_DIAGRAMTOOLBAR_H

#include <QtWidgets/QToolBar>

namespace Gui::Tarn {
class GraphicsView;
}

/**
 * Picks what a drag does on the diagram (Zoom, Zoom to Box, Select or Scroll) by making
 * the matching controller current, and offers the view's zoom commands.
 */
class DiagramToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit DiagramToolBar(Gui::Tarn::GraphicsView *view, QWidget *parent = nullptr);
};

#endif
