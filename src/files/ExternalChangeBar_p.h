#ifndef GUI_TARN_EXTERNALCHANGEBAR_P_H
#define GUI_TARN_EXTERNALCHANGEBAR_P_H

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Gui {
namespace Tarn {

class DocumentFileState;
class Model;

/**
 * The bar above a document's view that tells the person its file was changed or
 * removed by another program, and offers what fits: Reload and Ignore for an
 * unmodified document, Reload (after a confirmation), Keep Mine and Save As for a
 * modified one. It never takes the focus and never asks while it appears.
 *
 * Object names: the bar "external-change-bar"; its buttons "reload", "ignore",
 * "keep-mine", "save-as", "save"; the check box "always-reload".
 */
class ExternalChangeBar : public QFrame
{
    Q_OBJECT

public:
    ExternalChangeBar(Model *model, QWidget *parent);

    /** Shows, changes or hides the bar after the document's state. */
    void refresh();

private:
    void build();
    void reload();
    void ignore();
    void saveAs();
    void save();

    QPointer<Model> m_model;
    QPointer<DocumentFileState> m_state;
    QLabel *m_message = nullptr;
    QPushButton *m_reload = nullptr;
    QPushButton *m_ignore = nullptr;
    QPushButton *m_keepMine = nullptr;
    QPushButton *m_saveAs = nullptr;
    QPushButton *m_save = nullptr;
    QCheckBox *m_alwaysReload = nullptr;
};

} // namespace Tarn
} // namespace Gui

#endif
