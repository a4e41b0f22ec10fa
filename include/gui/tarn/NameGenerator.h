#ifndef GUI_TARN_NAMEGENERATOR_H
#define GUI_TARN_NAMEGENERATOR_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

#include <memory>

namespace Gui {
namespace Tarn {

class NameGeneratorImp;

/**
 * Hands out numbered names per base name. Counters only grow, so a name is
 * never handed out twice by one generator.
 *
 * @code
 * generator.getNextName("UntitledModel", " %d", 1, true);  // "UntitledModel 1"
 * generator.getNextName("MainWindow", "%d", 0, false);     // "MainWindow", then "MainWindow1"
 * @endcode
 */
class GUI_TARN_EXPORT NameGenerator : public QObject
{
    Q_OBJECT

public:
    explicit NameGenerator(QObject *parent = nullptr);
    ~NameGenerator() override;

    /**
     * @p base followed by @p format (printf style, one int) applied to the next
     * number of @p base. The first name (number @p firstNumber) carries no number
     * unless @p numberFirst is true.
     */
    QString getNextName(const QString &base, const char *format, int firstNumber, bool numberFirst);

    /**
     * Notes that @p number of @p base is in use, as by a document that took back
     * the name it had before a restart: later names of @p base are numbered
     * above it. A number below the next one, or a negative one, changes nothing.
     */
    void reserveName(const QString &base, int number);

private:
    std::unique_ptr<NameGeneratorImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
