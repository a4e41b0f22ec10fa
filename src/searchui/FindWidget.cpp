/*
 * Implements a one-row find widget: a close button, an editable find combo with a phrase history,
 * a type combo, next, previous, options, select-all and advanced-search buttons, and a message
 * icon and text. Next, previous and Return in the find combo all run onFind. onFind records the
 * phrase in the history and emits findNextTriggered or findPreviousTriggered with the find text
 * and the type text. The receiver then reports back through onObjectNotFound or onEndOfData, which
 * show a message and, for not found, paint both combos red. Any edit, activation or new search
 * clears the message and the red through onResetComboAndMsgLabel. The match options live in
 * FindWidgetImp and are edited in a dialog that is built on every click of the options button.
 */
#include <gui/tarn/FindWidget.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/ModalDriver.h>

#include "FindBarFields_p.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

namespace Gui {
namespace Tarn {

using namespace FindBarFields;

namespace {

// The size of the blank message picture and the widget's initial button icon size.
const QSize defaultIconSize(16, 16);

// Stored match type values. getMatchType maps any other stored number to RegExp.
enum MatchType { RegExp = 0, Wildcard = 1, Literal = 2 };

} // namespace

class FindWidgetImp
{
public:
    explicit FindWidgetImp(FindWidget *widget);

    void createWidgets();
    void showMessage(const QString &text);
    QString name() const { return findCombo->currentText(); }
    QString type() const { return typeCombo->currentText(); }

    FindWidget *const q;
    FindWidget::FindOptionsShown optionsShown = FindWidget::AllFindOptionsShown;
    bool matchCase = false;
    bool matchWord = false;
    // Stored as a raw int from setMatchType. For example, setMatchType(7) stores 7, but
    // getMatchType returns 0 (RegExp).
    int matchType = Literal;
    // Set by onFindNext and onFindPrevious just before onFind reads it to pick which signal to
    // emit.
    int direction = 0; // 0 forward, 1 backward
    QString objectNotFoundText;
    QString endOfDataText;
    // A transparent picture shown whenever there is no message, so the icon label keeps the icon's
    // size.
    QPixmap blankMessagePixmap;
    ErrorHighlight errorHighlight;

    QToolButton *closeButton = nullptr;
    QLabel *findLabel = nullptr;
    QComboBox *findCombo = nullptr;
    QLabel *typeLabel = nullptr;
    QComboBox *typeCombo = nullptr;
    QToolButton *optionsButton = nullptr;
    QToolButton *nextButton = nullptr;
    QToolButton *previousButton = nullptr;
    QToolButton *selectAllButton = nullptr;
    QToolButton *advancedSearchButton = nullptr;
    QLabel *msgIconLabel = nullptr;
    QLabel *msgTextLabel = nullptr;
};

FindWidgetImp::FindWidgetImp(FindWidget *widget)
    : q(widget)
    , objectNotFoundText(FindWidget::tr("Object not found"))
    , endOfDataText(FindWidget::tr("Reached end of data"))
    , blankMessagePixmap(blankPixmap(defaultIconSize))
{
}

// Creates every child widget. FindWidget's constructor must call this before setIconSize, which
// resizes the buttons created here.
void FindWidgetImp::createWidgets()
{
    // The close button has no text, only the icon set below, and Escape triggers it through
    // animateClick.
    closeButton =
        toolButton(q, "find-widget-close-button", QString(), FindWidget::tr("Close find bar"));
    closeButton->setIcon(closeIcon(q));
    QObject::connect(closeButton, &QToolButton::clicked, q, &QWidget::close);
    // Escape belongs to the widget and its fields only: a window-wide shortcut would
    // take the key from every other field of the window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), q);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(
        escape, &QShortcut::activated, closeButton, [this] { closeButton->animateClick(); });

    findLabel = label(q, "find-widget-find-label", FindWidget::tr("&Find:"));
    findCombo = new QComboBox(q);
    findCombo->setObjectName(QStringLiteral("find-widget-find-combo"));
    findCombo->setEditable(true);
    // NoInsert stops the combo from adding entries by itself. The history grows only through
    // pushEditText in onFind, and setMaxCount caps it at historyCapacity (20).
    findCombo->setInsertPolicy(QComboBox::NoInsert);
    findCombo->setMaxCount(historyCapacity);
    findCombo->setMinimumContentsLength(20);
    findCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    findLabel->setBuddy(findCombo);
    // The filter is installed on both the combo and its line edit, because key presses reach the
    // line edit while it has focus. eventFilter turns a plain Return or Enter into a search.
    findCombo->installEventFilter(q);
    findCombo->lineEdit()->installEventFilter(q);
    // Typing or picking a history entry clears any earlier not-found message and red fields.
    QObject::connect(
        findCombo, &QComboBox::editTextChanged, q, &FindWidget::onResetComboAndMsgLabel);
    QObject::connect(findCombo, &QComboBox::activated, q, &FindWidget::onResetComboAndMsgLabel);

    typeLabel = label(q, "find-widget-type-label", FindWidget::tr("&Type:"));
    typeCombo = new QComboBox(q);
    typeCombo->setObjectName(QStringLiteral("find-widget-type-combo"));
    typeLabel->setBuddy(typeCombo);
    QObject::connect(typeCombo, &QComboBox::activated, q, &FindWidget::onResetComboAndMsgLabel);

    optionsButton = toolButton(
        q, "find-widget-options-button", FindWidget::tr("&Options"), FindWidget::tr("Options"));
    optionsButton->setIcon(imageIcon(QStringLiteral("gui-tarn-fwproperties")));
    QObject::connect(optionsButton, &QToolButton::clicked, q, &FindWidget::onFindOptions);
    nextButton = toolButton(q, "find-widget-next-button", FindWidget::tr("&Next"),
        FindWidget::tr("Find the next object"));
    nextButton->setIcon(imageIcon(QStringLiteral("gui-tarn-fwnext")));
    QObject::connect(nextButton, &QToolButton::clicked, q, &FindWidget::onFindNext);
    previousButton = toolButton(q, "find-widget-previous-button", FindWidget::tr("&Previous"),
        FindWidget::tr("Find the previous object"));
    previousButton->setIcon(imageIcon(QStringLiteral("gui-tarn-fwprevious")));
    QObject::connect(previousButton, &QToolButton::clicked, q, &FindWidget::onFindPrevious);
    selectAllButton = toolButton(q, "find-widget-select-all-button", FindWidget::tr("Select &All"),
        FindWidget::tr("Select all the objects found"));
    selectAllButton->setIcon(imageIcon(QStringLiteral("gui-tarn-fwselect-all")));
    // Select-all stays pressed while its results apply. onFind releases it with signals blocked,
    // so that release emits no selectAllTriggered.
    selectAllButton->setCheckable(true);
    QObject::connect(selectAllButton, &QToolButton::toggled, q, &FindWidget::onSelectAll);
    advancedSearchButton = toolButton(q, "find-widget-advanced-search-button",
        FindWidget::tr("Ad&vanced Search"), FindWidget::tr("Advanced search"));
    advancedSearchButton->setIcon(imageIcon(QStringLiteral("gui-tarn-fwadvancedsearch")));
    // Advanced search only clears the message and the red fields here.
    QObject::connect(
        advancedSearchButton, &QToolButton::clicked, q, &FindWidget::onResetComboAndMsgLabel);
    for (QToolButton *button :
        { optionsButton, nextButton, previousButton, selectAllButton, advancedSearchButton })
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    msgIconLabel = label(q, "find-widget-message-icon-label", QString());
    msgIconLabel->setPixmap(blankMessagePixmap);
    msgTextLabel = label(q, "find-widget-message-text-label", QString());
    // Plain text means the message texts set through setObjectNotFoundText and setEndOfDataText
    // are never read as markup.
    msgTextLabel->setTextFormat(Qt::PlainText);
    // A minimum width of 1 together with Expanding lets a long message be cut short instead of
    // widening the row.
    msgTextLabel->setMinimumWidth(1);
    msgTextLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto *row = new QHBoxLayout(q);
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);
    // The layout order differs from the creation order: next and previous come before options.
    for (QWidget *widget : QList<QWidget *> { closeButton, findLabel, findCombo, typeLabel,
             typeCombo, nextButton, previousButton, optionsButton, selectAllButton,
             advancedSearchButton, msgIconLabel, msgTextLabel })
        row->addWidget(widget);
}

void FindWidgetImp::showMessage(const QString &text)
{
    // Falls back to the blank picture when the image manager has no message picture.
    const QPixmap pixmap =
        ImageManager::getInstance()->getOrLoadCachedPixmap(QStringLiteral("gui-tarn-fwmessage"));
    msgIconLabel->setPixmap(pixmap.isNull() ? blankMessagePixmap : pixmap);
    msgTextLabel->setText(text);
}

FindWidget::FindWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , d(std::make_unique<FindWidgetImp>(this))
{
    setObjectName(QStringLiteral("FindWidget"));
    setWindowTitle(tr("Find"));
    setMinimumWidth(10);
    d->createWidgets();
    // Sets each button's icon size and minimum width. For example, with 16×16 icons and a style
    // button margin of 6, every button is at least 22 pixels wide.
    setIconSize(defaultIconSize);
}

FindWidget::~FindWidget() = default;

// Takes effect the next time the options dialog is built in onFindOptions.
void FindWidget::setFindOptionsShown(FindOptionsShown shown)
{
    d->optionsShown = shown;
}

FindWidget::FindOptionsShown FindWidget::getFindOptionsShown() const
{
    return d->optionsShown;
}

bool FindWidget::isMatchCase() const
{
    return d->matchCase;
}

void FindWidget::setMatchCase(bool matchCase)
{
    d->matchCase = matchCase;
}

bool FindWidget::isMatchWord() const
{
    return d->matchWord;
}

void FindWidget::setMatchWord(bool matchWord)
{
    d->matchWord = matchWord;
}

int FindWidget::getMatchType() const
{
    // Unknown stored values read as RegExp, so callers only ever see 0, 1 or 2.
    return d->matchType == Wildcard || d->matchType == Literal ? d->matchType : RegExp;
}

void FindWidget::setMatchType(int matchType)
{
    d->matchType = matchType;
}

void FindWidget::setObjectNotFoundText(const QString &text)
{
    d->objectNotFoundText = text;
}

void FindWidget::setEndOfDataText(const QString &text)
{
    d->endOfDataText = text;
}

QToolButton *FindWidget::getCloseButton() const
{
    return d->closeButton;
}

QLabel *FindWidget::getFindLabel() const
{
    return d->findLabel;
}

QComboBox *FindWidget::getFindCombo() const
{
    return d->findCombo;
}

QLabel *FindWidget::getTypeLabel() const
{
    return d->typeLabel;
}

QComboBox *FindWidget::getTypeCombo() const
{
    return d->typeCombo;
}

QToolButton *FindWidget::getOptionsButton() const
{
    return d->optionsButton;
}

QToolButton *FindWidget::getNextButton() const
{
    return d->nextButton;
}

QToolButton *FindWidget::getPreviousButton() const
{
    return d->previousButton;
}

QToolButton *FindWidget::getSelectAllButton() const
{
    return d->selectAllButton;
}

QToolButton *FindWidget::getAdvancedSearchButton() const
{
    return d->advancedSearchButton;
}

QLabel *FindWidget::getMsgIconLabel() const
{
    return d->msgIconLabel;
}

QLabel *FindWidget::getMsgTextLabel() const
{
    return d->msgTextLabel;
}

void FindWidget::onFindNext()
{
    d->direction = 0;
    onFind();
}

void FindWidget::onFindPrevious()
{
    d->direction = 1;
    onFind();
}

void FindWidget::onSelectAll(bool all)
{
    // Clears the message first, then emits with the texts as they are now, which are not added to
    // the history.
    onResetComboAndMsgLabel();
    Q_EMIT selectAllTriggered(all, d->name(), d->type());
}

void FindWidget::onResetComboAndMsgLabel()
{
    d->msgIconLabel->setPixmap(d->blankMessagePixmap);
    d->msgTextLabel->clear();
    d->errorHighlight.clear();
}

void FindWidget::onObjectNotFound()
{
    d->showMessage(d->objectNotFoundText);
    // Both combos turn red. The next reset, on edit, activation or search, restores each one's
    // saved palette.
    d->errorHighlight.show({ d->findCombo, d->typeCombo });
}

void FindWidget::onEndOfData()
{
    // Unlike not found, reaching the end of the data leaves the fields uncoloured.
    d->showMessage(d->endOfDataText);
}

void FindWidget::setIconSize(QSize size)
{
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    for (QToolButton *button : { d->closeButton, d->optionsButton, d->nextButton, d->previousButton,
             d->selectAllButton, d->advancedSearchButton }) {
        button->setIconSize(size);
        button->setMinimumWidth(size.width() + margin);
    }
}

void FindWidget::onFind()
{
    // Clears any earlier result before the new search is emitted.
    onResetComboAndMsgLabel();
    {
        const QSignalBlocker blocker(d->selectAllButton);
        d->selectAllButton->setChecked(false);
    }
    // Moves the phrase to the top of the history with signals blocked. The edit text stays, so
    // name() below still returns the searched phrase, and editTextChanged does not fire.
    pushEditText(d->findCombo);
    if (d->direction == 0)
        Q_EMIT findNextTriggered(d->name(), d->type());
    else
        Q_EMIT findPreviousTriggered(d->name(), d->type());
}

void FindWidget::onFindOptions()
{
    // The dialog lives on the stack and is run through ModalDriver::exec. Its controls are
    // parented to it, so they are destroyed when the function returns, after their states are read
    // below.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("FindWidgetOptionsDialog"));
    dialog.setWindowTitle(tr("Find Options"));
    dialog.setWindowIcon(d->optionsButton->icon());
    auto *layout = new QVBoxLayout(&dialog);
    auto *matchCase = new QCheckBox(tr("Match Case"), &dialog);
    matchCase->setObjectName(QStringLiteral("matchCaseCheckBox"));
    matchCase->setChecked(d->matchCase);
    matchCase->setVisible(d->optionsShown.testFlag(MatchCaseShown));
    layout->addWidget(matchCase);
    auto *matchWord = new QCheckBox(tr("Match Word"), &dialog);
    matchWord->setObjectName(QStringLiteral("matchWordCheckBox"));
    matchWord->setChecked(d->matchWord);
    matchWord->setVisible(d->optionsShown.testFlag(MatchWordShown));
    layout->addWidget(matchWord);

    auto *group = new QGroupBox(tr("Match Type"), &dialog);
    group->setObjectName(QStringLiteral("matchTypeGroup"));
    auto *groupLayout = new QVBoxLayout(group);
    const struct
    {
        const char *name;
        QString text;
        FindOptionShown shown;
        int type;
    } types[] = {
        { "regExpRadio", tr("Regular Expression"), RegularExpressionShown, RegExp },
        { "wildcardRadio", tr("Wildcard"), WildcardShown, Wildcard },
        { "literalRadio", tr("Literal"), LiteralShown, Literal },
    };
    QList<QPair<QRadioButton *, int>> shownTypes;
    for (const auto &type : types) {
        auto *radio = new QRadioButton(type.text, group);
        radio->setObjectName(QLatin1String(type.name));
        // The checked radio follows getMatchType, so a stored value outside 0–2 checks the RegExp
        // radio.
        radio->setChecked(getMatchType() == type.type);
        groupLayout->addWidget(radio);
        radio->setVisible(d->optionsShown.testFlag(type.shown));
        if (d->optionsShown.testFlag(type.shown))
            shownTypes.append({ radio, type.type });
    }
    // With a single type there is nothing to choose: it is taken, without a group.
    group->setVisible(shownTypes.size() > 1);
    layout->addWidget(group);

    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (ModalDriver::exec(&dialog) != QDialog::Accepted)
        return;
    // Only options that were shown are written back. Hidden options keep their current values even
    // if OK is pressed.
    if (d->optionsShown.testFlag(MatchCaseShown))
        d->matchCase = matchCase->isChecked();
    if (d->optionsShown.testFlag(MatchWordShown))
        d->matchWord = matchWord->isChecked();
    // With exactly one shown type, that type is stored whatever is checked. With none shown, the
    // match type is left unchanged.
    if (shownTypes.size() == 1) {
        d->matchType = shownTypes.first().second;
    } else {
        // If the current type's radio is hidden and several others are shown, none of the shown
        // radios is checked unless the user picked one, and the match type then stays unchanged.
        for (const auto &[radio, type] : std::as_const(shownTypes)) {
            if (radio->isChecked())
                d->matchType = type;
        }
    }
}

bool FindWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Return or Enter with no modifiers, with keypad keys counting as no modifier, starts a
    // forward or backward search in the last used direction, and is consumed. Every other event is
    // passed on.
    if (event->type() == QEvent::KeyPress
        && isPlainKey(static_cast<QKeyEvent *>(event), { Qt::Key_Return, Qt::Key_Enter })) {
        onFind();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Tarn
} // namespace Gui
