#include <gui/tarn/NameGenerator.h>

namespace Gui {
namespace Tarn {

NameGenerator::NameGenerator(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("NameGenerator"));
}

NameGenerator::~NameGenerator() = default;

} // namespace Tarn
} // namespace Gui
