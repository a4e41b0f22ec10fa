/*
 * Gives the table-driven standard action classes their constructors, destructors and static Name()
 * functions, and the helpers that fill an action from its catalogue row. Each constructor finds
 * its row by class name, takes that row's translated texts and shortcut from a per-row cache
 * filled on first use, sets the object name and texts, and takes the image manager icon named
 * after the row. Macros expand the class list in StandardActionClasses.inc, and the kind of each
 * class decides whether the constructor ends with customize(). Help classes get a generated
 * customize() that connects triggered() to a help manager slot, while classes with their own
 * signals or slots expand to nothing here. The hand-written customize() bodies come at the end of
 * the file.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/port/Port_Env.h>

#include "StandardActionHeaders.inc"
#include "StandardActionTable_p.h"
#include "core/ApplicationServices_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>

#include <cstring>

namespace Gui {
namespace Tarn {

namespace {

// The translated form of one row, so later instances of the same class skip translation and
// key-sequence parsing.
struct TranslatedTexts
{
    QString text;
    QString toolTip;
    QKeySequence shortcut;
    QString statusTip;
};

// Translates in the row's own context; a null column gives a null string, so a row without a
// tooltip or status tip clears that text on the action.
QString translated(const StandardActionData &row, const char *text)
{
    return text ? QCoreApplication::translate(row.context, text) : QString();
}

// The cache is keyed by row address, and the rows live in the static table, so the keys stay valid
// for the whole run; translators installed after a class's first instance do not change its texts.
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
    // A null shortcut column leaves an empty key sequence; the shortcut text goes through
    // translation too, so a language can map the command to other keys.
    if (row.shortcut)
        texts.shortcut = QKeySequence(translated(row, row.shortcut));
    texts.statusTip = translated(row, row.statusTip);
    // The returned reference points into the hash, so a caller must copy out of it before the next
    // call, because a later insert may move the stored entries.
    return cache.insert(&row, texts).value();
}

// Icon names are this prefix plus the row name: a row named "X" asks the image manager for
// "gui-tarn-X".
const QLatin1String iconPrefix("gui-tarn-");

} // namespace

// Linear scan in table order, with the first exact match winning; className must not be null
// because strcmp reads it, and the cost grows with the table on every construction.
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
    // A class missing from the table stops debug builds here, while release builds leave the
    // action blank.
    Q_ASSERT(row);
    if (!row)
        return;
    const TranslatedTexts &texts = textsOf(*row);
    // The object name is the row's name, the same string Name() returns, so lookups by either
    // agree.
    action->setObjectName(QLatin1String(row->name));
    action->setText(texts.text);
    action->setToolTip(texts.toolTip);
    action->setShortcut(texts.shortcut);
    action->setStatusTip(texts.statusTip);
    action->setIcon(ImageManager::getInstance()->getIcon(iconPrefix + QLatin1String(row->name)));
}

void connectToHelpManager(QAction *action, const char *className)
{
    const StandardActionData *row = findStandardAction(className);
    // Returns quietly for an unknown class, a row without a help slot, or when no application
    // object exists yet.
    if (!row || !row->helpSlot || !QCoreApplication::instance())
        return;
    // The slots are called by their signature, as for every help command.
    QObject *receiver = ApplicationServices::instance()->helpCommandReceiver();
    if (!receiver)
        return;
    // Prefixing "1" builds the same string Qt's SLOT() macro would, so the signature can come from
    // the table at run time; if the receiver lacks that slot, connect only fails with Qt's runtime
    // warning.
    QObject::connect(action, SIGNAL(triggered()), receiver,
        QByteArray(QByteArrayLiteral("1") + row->helpSlot).constData());
}

// The constructor's last step, and the definitions a kind adds.
#define TARN_STANDARD_ACTION_LAST_STEP_Plain
// Customized and Help kinds end the constructor with customize(), which runs after
// setUpStandardAction and so can override its texts or icon; Plain adds nothing.
#define TARN_STANDARD_ACTION_LAST_STEP_Customized customize();
#define TARN_STANDARD_ACTION_LAST_STEP_Help customize();
#define TARN_STANDARD_ACTION_EXTRA_Plain(ClassName)
#define TARN_STANDARD_ACTION_EXTRA_Customized(ClassName)
// Help classes get this generated customize(), which connects the action to the help slot named in
// its row.
#define TARN_STANDARD_ACTION_EXTRA_Help(ClassName)                                                 \
    void ClassName::customize()                                                                    \
    {                                                                                              \
        connectToHelpManager(this, #ClassName);                                                    \
    }
// The name is looked up on the first call and kept in a function-local static for later calls.
#define TARN_STANDARD_ACTION_NAME(ClassName)                                                       \
    QString ClassName::Name()                                                                      \
    {                                                                                              \
        static const QString name = QLatin1String(findStandardAction(#ClassName)->name);           \
        return name;                                                                               \
    }
// Expands one class from the list: the constructor passes the parent to QAction, fills the action
// from the table, then runs the kind's last step.
#define TARN_STANDARD_ACTION_CLASS(ClassName, kind)                                                \
    ClassName::ClassName(QObject *parent)                                                          \
        : QAction(parent)                                                                          \
    {                                                                                              \
        setUpStandardAction(this, #ClassName);                                                     \
        TARN_STANDARD_ACTION_LAST_STEP_##kind                                                      \
    }                                                                                              \
    ClassName::~ClassName() = default;                                                             \
    TARN_STANDARD_ACTION_NAME(ClassName)                                                           \
    TARN_STANDARD_ACTION_EXTRA_##kind(ClassName)
// A class with signals or slots of its own is written by hand in ClassName.cpp.
#define TARN_STANDARD_ACTION_OWN(ClassName)

#include "StandardActionClasses.inc"
#undef TARN_STANDARD_ACTION_CLASS
#undef TARN_STANDARD_ACTION_OWN

// Class-specific set-up.

void ViewZoomToBoxAction::customize()
{
    // Checkable, so the command shows an on/off state rather than acting as a one-shot trigger.
    setCheckable(true);
}

void EditAdvancedSearchAction::customize()
{
    // Replaces the icon derived from the row name with a fixed image name.
    setIcon(ImageManager::getInstance()->getIcon(QStringLiteral("gui-tarn-fwadvancedsearch")));
}

void HelpAboutAction::customize()
{
    ApplicationServices::instance()->connectAboutDialog(this);
}

void ShowNextFifHitAction::customize()
{
    // These hit-navigation and stop commands start disabled, unlike the other standard actions,
    // which keep QAction's default enabled state.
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
    // Hidden, so the command stays a registered action but shows in no menu or toolbar.
    setVisible(false);
}

} // namespace Tarn
} // namespace Gui
