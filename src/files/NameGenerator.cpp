#include <gui/tarn/NameGenerator.h>

#include <QtCore/QMap>

namespace Gui {
namespace Tarn {

class NameGeneratorImp
{
public:
    QMap<QString, int> nextNumbers;
};

NameGenerator::NameGenerator(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<NameGeneratorImp>())
{
    setObjectName(QStringLiteral("NameGenerator"));
}

NameGenerator::~NameGenerator() = default;

QString NameGenerator::getNextName(
    const QString &base, const char *format, int firstNumber, bool numberFirst)
{
    const int number = d->nextNumbers.value(base, firstNumber);
    d->nextNumbers.insert(base, number + 1);
    if (number == firstNumber && !numberFirst)
        return base;
    // The format comes from our own callers; a null one numbers plainly.
    return base + QString::asprintf(format ? format : "%d", number);
}

} // namespace Tarn
} // namespace Gui
