#include <gui/tarn/FifActionMapper.h>

namespace Gui {
namespace Tarn {

class FifActionMapperImp
{ };

FifActionMapper::FifActionMapper(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<FifActionMapperImp>())
{
}

FifActionMapper::~FifActionMapper() = default;

} // namespace Tarn
} // namespace Gui
