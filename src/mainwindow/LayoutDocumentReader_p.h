#ifndef GUI_TARN_LAYOUTDOCUMENTREADER_P_H
#define GUI_TARN_LAYOUTDOCUMENTREADER_P_H

#include "LayoutDocument_p.h"
#include "MainWindowStateCheck_p.h"

#include <optional>

namespace Gui {
namespace Tarn {

/**
 * Reads a main window's layout document, the one place that knows its elements
 * on the way in.
 *
 * read() is the dry run before anything is applied: it screens the text, parses
 * it and checks every part a window would apply, and returns the whole plan or
 * nothing. A document refused anywhere, at its end as much as at its start,
 * changes nothing. Parts that are merely absent, names of tool windows or
 * documents the window does not have, and numbers or hex text that cannot be
 * read are not refusals: those restore nothing, as before.
 */
class LayoutDocumentReader
{
public:
    /**
     * The plan of @p text for a window described by @p window, or nothing; then
     * @p refusal says why.
     */
    static std::optional<LayoutDocument> read(
        const QByteArray &text, const MainWindowStateCheck::Window &window, QString *refusal);

    /** The tool-window part of an already parsed document. */
    static LayoutDocument::DockWidgetManagerPart readDockWidgetManager(
        const QDomDocument &document);
    /** The document-window part of an already parsed document. */
    static LayoutDocument::CentralAreaPart readCentralArea(const QDomDocument &document);
};

} // namespace Tarn
} // namespace Gui

#endif
