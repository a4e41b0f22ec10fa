#ifndef GUI_TARN_MRUFILELISTMENU_H
#define GUI_TARN_MRUFILELISTMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

#include <memory>

namespace Gui {
namespace Tarn {

/**
 * The "Recent Files" menu: the application's recent-file list, rebuilt each time
 * the menu opens, with the accelerators 1 to 9 and then A to Z. Choosing an entry
 * opens the file through the File Open command; a file that no longer opens
 * leaves the list.
 *
 * @code
 * fileMenu->addMenu(new Gui::Tarn::MruFileListMenu(fileMenu));
 * @endcode
 */
class GUI_TARN_EXPORT MruFileListMenu : public QMenu
{
    Q_OBJECT

public:
    explicit MruFileListMenu(QWidget *parent = nullptr);
    ~MruFileListMenu() override;

    /** The object name, "MruFileListMenu". */
    static QString Name();

    /** The text of entry @p row (from 0) for @p fileName, with its accelerator. */
    static QString entryText(int row, const QString &fileName);

public Q_SLOTS:
    virtual void onAboutToShow();
    virtual void onSignalMapped(int row);

protected:
    void customize();
    /** Opens @p fileName through the File Open command of the application. */
    virtual void openFile(const QString &fileName);
    /** The application's recent files, or none. */
    virtual QStringList getFileList();

private:
    std::unique_ptr<class MruFileListMenuImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
