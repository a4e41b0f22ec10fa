#ifndef GUI_TARN_FILEPRINTHANDLER_H
#define GUI_TARN_FILEPRINTHANDLER_H

#include <gui/tarn/ActionHandler.h>

class QPrinter;

namespace Gui {
namespace Tarn {

class IPrintableView;

/**
 * File > Print: asks the print dialog and prints the active document through
 * its IPrintableView. Enabled while the active document has one.
 *
 * printView() is the one way the library prints a document; File > Print
 * Preview prints with it too once the person confirms the print dialog.
 */
class GUI_TARN_EXPORT FilePrintHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit FilePrintHandler(QObject *parent);
    ~FilePrintHandler() override;

    /** "file-print", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

    /**
     * Prints @p view on @p printer: every page, or the range chosen in the print
     * dialog. A PDF file is replaced only once it has been written whole. Returns
     * false, with the reason in @p errorString when given, when nothing or not
     * everything could be printed.
     */
    static bool printView(IPrintableView *view, QPrinter *printer, QString *errorString = nullptr);

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
