#include <gui/tarn/NameGenerator.h>

#include <QtCore/QMap>

#include <limits>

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

void NameGenerator::reserveName(const QString &base, int number)
{
    // The number came from a stored name: the counter must not run past the end.
    if (number < 0 || number == std::numeric_limits<int>::max())
        return;
    const auto next = d->nextNumbers.constFind(base);
    if (next == d->nextNumbers.constEnd() || *next <= number)
        d->nextNumbers.insert(base, number + 1);
}

} // namespace Tarn
} // namespace Gui
