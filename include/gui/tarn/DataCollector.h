#ifndef GUI_TARN_DATACOLLECTOR_H
#define GUI_TARN_DATACOLLECTOR_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QList>

#include <memory>

class QObject;
class QWidget;

namespace Gui {
namespace Tarn {

class DataCollectorImp;
class ModifiedFileData;
class PropSheet;
class SaveFileAsData;

/**
 * A request for data that the application broadcasts with
 * ApplicationBase::dataRequested(): a command states what it wants, and every
 * interested object appends its records.
 *
 * @code
 * void Editor::onDataRequested(Gui::Tarn::DataCollector &request)
 * {
 *     if (request.wantsModifiedFileData() && isModified())
 *         request.append(Gui::Tarn::ModifiedFileData(model(), fileName()));
 * }
 * @endcode
 *
 * Receivers must be connected directly: the collector is passed by reference.
 */
class GUI_TARN_EXPORT DataCollector
{
public:
    enum DesiredDataType {
        NewFileDataType = 1,
        OpenFileDataType = 2,
        SaveFileAsDataType = 4,
        ModifiedFileDataType = 8,
        NewWindowDataType = 16,
        PropItemDataType = 32,
        HelpDataType = 64,
        ExitAppDataType = 128,
    };

    explicit DataCollector(DesiredDataType desiredDataType, bool exiting = false,
        PropSheet *propSheet = nullptr, QObject *helpTarget = nullptr);
    virtual ~DataCollector();

    DataCollector(const DataCollector &) = delete;
    DataCollector &operator=(const DataCollector &) = delete;

    DesiredDataType getDesiredDataType() const;
    bool wantsSaveFileAsData() const;
    bool wantsModifiedFileData() const;
    /** The request is made because the application is exiting. */
    bool isExiting() const;
    PropSheet *getPropSheet() const;
    QObject *getHelpTarget() const;

    /** Adds a widget that the request concerns. */
    void addWidget(QWidget *widget);
    /** True when exiting, or when @p widget is among the widgets the request concerns. */
    bool containsWidget(QWidget *widget) const;
    /** True when exiting, or when every widget of @p widgets is concerned (an empty list is). */
    bool containsWidgets(const QList<QWidget *> &widgets) const;

    void append(const SaveFileAsData &data);
    void append(const ModifiedFileData &data);
    const QList<SaveFileAsData> *getSaveFileAsDataList() const;
    const QList<ModifiedFileData> *getModifiedFileDataList() const;

private:
    std::unique_ptr<DataCollectorImp> d;
};

} // namespace Tarn
} // namespace Gui

#endif
