#ifndef GUI_TARN_OPENDOCUMENTS_P_H
#define GUI_TARN_OPENDOCUMENTS_P_H

#include <QtCore/QList>
#include <QtCore/QString>

class QMdiSubWindow;

namespace Gui {
namespace Tarn {

class DataCollector;
class Model;

/**
 * What the file commands know of the open documents without any host wiring: the
 * models alive in the process (Model::getModels()) and the windows that show them.
 *
 * The closing and saving commands broadcast their modified-file request to the
 * host first; the models that did not hear it (no host connected them to the
 * application's data request) are then asked here, so that no document is closed
 * or left unsaved without its owner being asked. GUI thread only.
 */
namespace OpenDocuments {

/**
 * @p fileName made absolute and cleaned ("docs/../one.txt" gives "/home/me/one.txt"),
 * the one form a file's name has wherever the library keeps it. Empty names and
 * addresses with a scheme ("https://…") stay as they are.
 */
QString absoluteFileName(const QString &fileName);

/**
 * Brings a view of the model of @p fileName (Model::hasFileName()) to the front:
 * its document window becomes the active one of its area, and its main window is
 * raised. False when no model with a view has that file.
 */
bool activateModelOfFile(const QString &fileName);

/**
 * The models that closing @p windows takes away: those whose registered views all
 * lie inside the windows (at least one does), and the models of document windows
 * that registered no view at all.
 */
QList<Model *> modelsShownOnlyIn(const QList<QMdiSubWindow *> &windows);

/**
 * Adds to the modified-file @p request the answer of every modified, not closing
 * model of @p models that has not answered it: asked about all its views (or as
 * for exiting, when the request is), and given the standard record when it stays
 * silent although modified. A model counts as answered when a record names it, or
 * when a record of another kind of receiver (an editor answering for its document)
 * names its file.
 */
void addUnansweredModels(DataCollector &request, const QList<Model *> &models);

} // namespace OpenDocuments
} // namespace Tarn
} // namespace Gui

#endif
