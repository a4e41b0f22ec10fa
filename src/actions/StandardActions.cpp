#include <gui/tarn/ApplicationBase.h>

#include "StandardActionHeaders.inc"
#include "StandardActionTable.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>

#include <cstring>

namespace Gui {
namespace Tarn {

namespace {

struct TranslatedTexts
{
    QString text;
    QString toolTip;
    QKeySequence shortcut;
    QString statusTip;
};

QString translated(const StandardActionData &row, const char *text)
{
    return text ? QCoreApplication::translate(row.context, text) : QString();
}

const TranslatedTexts &textsOf(const StandardActionData &row)
{
    // GUI thread only, like every action.
    static QHash<const StandardActionData *, TranslatedTexts> cache;
    const auto found = cache.constFind(&row);
    if (found != cache.cend())
        return found.value();
    TranslatedTexts texts;
    texts.text = translated(row, row.text);
    texts.toolTip = translated(row, row.toolTip);
    if (row.shortcut)
        texts.shortcut = QKeySequence(translated(row, row.shortcut));
    texts.statusTip = translated(row, row.statusTip);
    return cache.insert(&row, texts).value();
}

} // namespace

const StandardActionData *findStandardAction(const char *className)
{
    for (int i = 0; i < standardActionCount; ++i) {
        if (std::strcmp(standardActionTable[i].className, className) == 0)
            return &standardActionTable[i];
    }
    return nullptr;
}

void setUpStandardAction(QAction *action, const char *className)
{
    const StandardActionData *row = findStandardAction(className);
    Q_ASSERT(row);
    if (!row)
        return;
    const TranslatedTexts &texts = textsOf(*row);
    action->setObjectName(QLatin1String(row->name));
    action->setText(texts.text);
    action->setToolTip(texts.toolTip);
    action->setShortcut(texts.shortcut);
    action->setStatusTip(texts.statusTip);
}

#define TARN_STANDARD_ACTION_CLASS_Plain(ClassName)
#define TARN_STANDARD_ACTION_CLASS_Customized(ClassName) customize();
#define TARN_STANDARD_ACTION_CLASS(ClassName, kind)                                                \
    ClassName::ClassName(QObject *parent)                                                          \
        : QAction(parent)                                                                          \
    {                                                                                              \
        setUpStandardAction(this, #ClassName);                                                     \
        TARN_STANDARD_ACTION_CLASS_##kind(ClassName)                                               \
    }                                                                                              \
    ClassName::~ClassName() = default;                                                             \
    QString ClassName::Name()                                                                      \
    {                                                                                              \
        static const QString name = QLatin1String(findStandardAction(#ClassName)->name);           \
        return name;                                                                               \
    }

#include "StandardActionClasses.inc"

#undef TARN_STANDARD_ACTION_CLASS

// Class-specific set-up.

void ViewZoomToBoxAction::customize()
{
    setCheckable(true);
}

void HelpAboutAction::customize()
{
    if (ApplicationBase *application = ApplicationBase::getInstance())
        connect(this, &QAction::triggered, application, &ApplicationBase::showAboutDialog);
}

void ShowNextFifHitAction::customize()
{
    setEnabled(false);
}

void ShowPreviousFifHitAction::customize()
{
    setEnabled(false);
}

void StopFifJobAction::customize()
{
    setEnabled(false);
}

void InsertionPointAction::customize()
{
    setVisible(false);
}

} // namespace Tarn
} // namespace Gui
