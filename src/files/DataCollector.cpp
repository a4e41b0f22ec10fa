#include <gui/tarn/DataCollector.h>

namespace Gui {
namespace Tarn {

class DataCollectorImp
{
public:
    DataCollector::DesiredDataType desiredDataType;
};

DataCollector::DataCollector(DesiredDataType desiredDataType)
    : d(std::make_unique<DataCollectorImp>(DataCollectorImp { desiredDataType }))
{
}

DataCollector::~DataCollector() = default;

DataCollector::DesiredDataType DataCollector::getDesiredDataType() const
{
    return d->desiredDataType;
}

} // namespace Tarn
} // namespace Gui
