#ifndef GUI_TARN_DATACOLLECTOR_H
#define GUI_TARN_DATACOLLECTOR_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <memory>

namespace Gui {
namespace Tarn {

/**
 * A request for data that the application broadcasts with
 * ApplicationBase::dataRequested(): a command states what it wants, and every
 * interested object appends its records.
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

    explicit DataCollector(DesiredDataType desiredDataType);
    virtual ~DataCollector();

    DataCollector(const DataCollector &) = delete;
    DataCollector &operator=(const DataCollector &) = delete;

    DesiredDataType getDesiredDataType() const;

private:
    std::unique_ptr<class DataCollectorImp> d;
};

} // namespace Tarn
} // namespace Gui

#endif
