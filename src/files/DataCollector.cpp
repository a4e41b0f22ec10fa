#include <gui/tarn/DataCollector.h>
#include <gui/tarn/ModifiedFileData.h>
#include <gui/tarn/SaveFileAsData.h>

#include <QtCore/QSet>

namespace Gui {
namespace Tarn {

class DataCollectorImp
{
public:
    DataCollector::DesiredDataType desiredDataType;
    bool exiting;
    PropSheet *propSheet;
    QObject *helpTarget;
    QSet<const QWidget *> widgets;
    QList<SaveFileAsData> saveFileAsData;
    QList<ModifiedFileData> modifiedFileData;
};

DataCollector::DataCollector(
    DesiredDataType desiredDataType, bool exiting, PropSheet *propSheet, QObject *helpTarget)
    : d(std::make_unique<DataCollectorImp>(
        DataCollectorImp { desiredDataType, exiting, propSheet, helpTarget, {}, {}, {} }))
{
}

DataCollector::~DataCollector() = default;

DataCollector::DesiredDataType DataCollector::getDesiredDataType() const
{
    return d->desiredDataType;
}

bool DataCollector::wantsSaveFileAsData() const
{
    return d->desiredDataType == SaveFileAsDataType;
}

bool DataCollector::wantsModifiedFileData() const
{
    return d->desiredDataType == ModifiedFileDataType;
}

bool DataCollector::isExiting() const
{
    return d->exiting;
}

PropSheet *DataCollector::getPropSheet() const
{
    return d->propSheet;
}

QObject *DataCollector::getHelpTarget() const
{
    return d->helpTarget;
}

void DataCollector::addWidget(QWidget *widget)
{
    d->widgets.insert(widget);
}

bool DataCollector::containsWidget(QWidget *widget) const
{
    return d->exiting || d->widgets.contains(widget);
}

bool DataCollector::containsWidgets(const QList<QWidget *> &widgets) const
{
    if (d->exiting)
        return true;
    for (const QWidget *widget : widgets) {
        if (!d->widgets.contains(widget))
            return false;
    }
    return true;
}

void DataCollector::append(const SaveFileAsData &data)
{
    d->saveFileAsData.append(data);
}

void DataCollector::append(const ModifiedFileData &data)
{
    d->modifiedFileData.append(data);
}

const QList<SaveFileAsData> *DataCollector::getSaveFileAsDataList() const
{
    return &d->saveFileAsData;
}

const QList<ModifiedFileData> *DataCollector::getModifiedFileDataList() const
{
    return &d->modifiedFileData;
}

} // namespace Tarn
} // namespace Gui
