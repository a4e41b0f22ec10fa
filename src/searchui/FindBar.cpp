/*
 * A find and replace bar: history combos for the phrase and the replacement, a type combo, buttons
 * and a message area, laid out in one of three modes (one row, two rows with the replace fields,
 * or a compact two-line find). It does no searching itself. Buttons and keys turn into signals
 * such as findNext, replaceAll or markAll that carry the phrase, type and replacement, and the
 * host reports back through the show...Msg methods. Histories and options are read from and
 * written to the settings group around each search and merged into the stored histories when the
 * bar is destroyed; an empty group turns settings off.
 */
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/FindBar.h>
#include <gui/tarn/FindBarOptionsDialog.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/Settings.h>

#include "FindBarFields_p.h"
#include "search/StoredSearchValues_p.h"

#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

namespace Gui {
namespace Tarn {

using namespace FindBarFields;

namespace {

// The keys below the bar's settings group. With the group "FindBar" the phrase
// history and the options are the ones find in files keeps too.
const char findWhatKey[] = "Find what";
// Each key is joined to the group by keyPath, e.g. group FindBar and MatchCase give
// FindBar/MatchCase.
const char replaceWithKey[] = "Replace with";
const char matchCaseKey[] = "MatchCase";
const char matchWordKey[] = "MatchWord";
const char matchTypeKey[] = "MatchType";
const char findInKey[] = "FindIn";

// Icon size until the host calls setIconSize, and the size of the blank message pixmap.
const QSize defaultIconSize(16, 16);
// The combos wish for 30 characters of width but may shrink to 10 average characters.
const int comboWidthInCharacters = 30;
const int comboMinimumCharacters = 10;

// Editable history combo holding at most historyCapacity entries, with object names on both the
// combo and its line edit.
QComboBox *historyCombo(QWidget *parent, const char *name, const char *lineEditName)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->lineEdit()->setObjectName(QLatin1String(lineEditName));
    // The bar keeps the history itself, when a search runs; Enter only searches.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxCount(historyCapacity);
    combo->setDuplicatesEnabled(false);
    combo->setMinimumContentsLength(comboWidthInCharacters);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // That width is its wish; in a narrow document it gives way to the message.
    combo->setMinimumWidth(combo->fontMetrics().averageCharWidth() * comboMinimumCharacters);
    return combo;
}

} // namespace

// Private state of FindBar: the widgets, the options as last read from settings, the message
// texts, and the wrap flags that the host reads back.
class FindBarImp
{
public:
    explicit FindBarImp(FindBar *bar, const QString &group);

    void createWidgets();
    Settings *settings() const;
    QString keyPath(const char *key) const { return settingsGroup + QLatin1Char('/') + key; }
    FindBar::Features offeredFeatures() const;
    void prepareSearch();
    void showMessage(const QString &iconName, const QString &text);
    void updateFindButtons();
    void installLayout(FindBar::Mode newMode);
    void checkModeActions();
    void saveHistoriesOnClose();
    int storedChoice(const char *key, int current, int first, int last, int fallback) const;
    QString name() const { return findCombo->currentText(); }
    QString type() const { return typeCombo->currentText(); }
    QString replacement() const { return replaceCombo->currentText(); }

    FindBar *const q;
    const QString settingsGroup;
    // Features offered in find mode; replaceFeatures applies instead in replace mode.
    FindBar::Features features = FindBar::DefaultFindFeatures;
    FindBar::Features replaceFeatures = FindBar::DefaultReplaceFeature;
    // Set by the Next and Previous buttons, read by onFind, onReplace and the Enter key's repeat.
    int direction = 0; // 0 forward, 1 backward

    QString notFoundMsg;
    QString passBottomMsg;
    QString passTopMsg;
    QString reachStartMsg;
    QString replaceAllMsg;
    QSize iconSize = defaultIconSize;
    QPixmap blankMessagePixmap;
    // Marks the find and type combos after a not-found message; cleared with the message.
    ErrorHighlight errorHighlight;

    bool matchCase = false;
    bool matchWord = false;
    int matchType = FindBar::Literal; // as stored, which may be a type the bar does not offer
    int findIn = FindBar::CurrentFile;
    FindBar::Mode mode = FindBar::FindMode;
    bool replaceFeature = true;
    // Set when the host reports wrapping past an end; reset by the next new find.
    bool passedTop = false;
    bool passedBottom = false;
    // Set by the host; while set, a search only clears the message instead of starting a new find.
    bool startingPoint = false;
    // What the host chose for the widgets that the two-line mode hides.
    bool markAllWanted = false;
    bool advancedSearchWanted = true;

    QToolButton *closeButton = nullptr;
    QToolButton *modeButton = nullptr;
    QAction *findModeAction = nullptr;
    QAction *replaceModeAction = nullptr;
    QLabel *findLabel = nullptr;
    QComboBox *findCombo = nullptr;
    QLabel *typeLabel = nullptr;
    QComboBox *typeCombo = nullptr;
    QToolButton *nextButton = nullptr;
    QToolButton *previousButton = nullptr;
    QToolButton *optionsButton = nullptr;
    QToolButton *markAllButton = nullptr;
    QToolButton *selectAllButton = nullptr;
    QToolButton *advancedSearchButton = nullptr;
    QLabel *msgIconLabel = nullptr;
    QLabel *msgTextLabel = nullptr;
    QLabel *replaceLabel = nullptr;
    QComboBox *replaceCombo = nullptr;
    QToolButton *replaceNextButton = nullptr;
    QToolButton *replacePreviousButton = nullptr;
    QToolButton *replaceAllButton = nullptr;
};

// Default message texts, replaceable through the set...Msg methods before the host shows them.
FindBarImp::FindBarImp(FindBar *bar, const QString &group)
    : q(bar)
    , settingsGroup(group)
    , notFoundMsg(FindBar::tr("Phrase not found"))
    , passBottomMsg(FindBar::tr("Reached bottom, continued from top"))
    , passTopMsg(FindBar::tr("Reached top, continued from bottom"))
    , reachStartMsg(FindBar::tr("Reached start of search"))
    , replaceAllMsg(FindBar::tr("Replaced %1 occurrence(s)"))
    , blankMessagePixmap(blankPixmap(defaultIconSize))
{
}

void FindBarImp::createWidgets()
{
    closeButton =
        toolButton(q, "find-bar-close-button", QString(), FindBar::tr("Close the find bar"),
            FindBar::tr("Press the \"Esc\" key to close the find bar"));
    closeButton->setIcon(closeIcon(q));
    // Closing goes through the button so that Escape can animate a click on it.
    QObject::connect(closeButton, &QToolButton::clicked, q, &QWidget::close);

    modeButton =
        toolButton(q, "find-bar-mode-button", FindBar::tr("Find:"), FindBar::tr("Display mode"),
            FindBar::tr("Press \"Ctrl+F\" or \"Ctrl+H\" to switch to mode"));
    modeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    modeButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto *modeMenu = new QMenu(modeButton);
    modeMenu->setObjectName(QStringLiteral("FindMode"));
    findModeAction = modeMenu->addAction(FindBar::tr("Find"));
    findModeAction->setCheckable(true);
    findModeAction->setToolTip(FindBar::tr("Display in Find mode"));
    findModeAction->setStatusTip(FindBar::tr("Press \"Ctrl+F\" to switch to Find mode"));
    replaceModeAction = modeMenu->addAction(FindBar::tr("Find && Replace"));
    replaceModeAction->setCheckable(true);
    replaceModeAction->setToolTip(FindBar::tr("Display in Find && Replace mode"));
    replaceModeAction->setStatusTip(
        FindBar::tr("Press \"Ctrl+H\" to switch to Find & Replace mode"));
    modeButton->setMenu(modeMenu);
    QObject::connect(findModeAction, &QAction::triggered, q, &FindBar::onFindOnlyMode);
    QObject::connect(replaceModeAction, &QAction::triggered, q, &FindBar::onFindReplaceMode);
    // Clicking the button face only focuses the phrase; modes switch through its menu.
    QObject::connect(modeButton, &QToolButton::clicked, q, &FindBar::onModeButtonClicked);

    findLabel = label(q, "find-bar-find-label", FindBar::tr("Find:"));
    findLabel->hide();
    findCombo = historyCombo(q, "find-bar-find-combo", "find-bar-find-what-line-edit");
    findCombo->setToolTip(FindBar::tr("The text to be found"));
    findCombo->setStatusTip(FindBar::tr("Press the \"Enter\" key to find again"));
    findLabel->setBuddy(findCombo);
    // Every edit of the phrase counts as a new search: the message clears and the wrap flags
    // reset.
    QObject::connect(findCombo, &QComboBox::editTextChanged, q, &FindBar::emitStartNewFind);

    typeLabel = label(q, "find-bar-type-label", FindBar::tr("Type:"));
    typeCombo = new QComboBox(q);
    typeCombo->setObjectName(QStringLiteral("find-bar-type-combo"));
    typeLabel->setBuddy(typeCombo);

    nextButton = toolButton(q, "find-bar-next-button", FindBar::tr("Next"),
        FindBar::tr("Find the next phrase"), FindBar::tr("Press \"F3\" to find the next phrase"));
    nextButton->setIcon(imageIcon(QStringLiteral("gui-tarn-fwnext")));
    QObject::connect(nextButton, &QToolButton::clicked, q, &FindBar::onFindNext);
    previousButton = toolButton(q, "find-bar-previous-button", FindBar::tr("Previous"),
        FindBar::tr("Find the previous phrase"),
        FindBar::tr("Press \"Shift+F3\" to find the previous phrase"));
    previousButton->setIcon(imageIcon(QStringLiteral("gui-tarn-fwprevious")));
    QObject::connect(previousButton, &QToolButton::clicked, q, &FindBar::onFindPrevious);
    optionsButton =
        toolButton(q, "find-bar-options-button", FindBar::tr("Options"), FindBar::tr("Options"));
    optionsButton->setIcon(imageIcon(QStringLiteral("gui-tarn-fwproperties")));
    QObject::connect(optionsButton, &QToolButton::clicked, q, &FindBar::onFindOptions);
    markAllButton = toolButton(q, "find-bar-mark-all-button", FindBar::tr("Mark All"),
        FindBar::tr("Mark all found phrases"));
    markAllButton->setIcon(imageIcon(QStringLiteral("gui-tarn-fwmark-all")));
    markAllButton->setCheckable(true);
    // Starts hidden; the two-line layout remembers whether it was shown.
    markAllButton->hide();
    QObject::connect(markAllButton, &QToolButton::toggled, q, &FindBar::onMarkAll);
    selectAllButton = toolButton(q, "find-bar-select-all-button", FindBar::tr("Select All"),
        FindBar::tr("Select all found phrases"));
    selectAllButton->setIcon(imageIcon(QStringLiteral("gui-tarn-fwselect-all")));
    selectAllButton->setCheckable(true);
    QObject::connect(selectAllButton, &QToolButton::toggled, q, &FindBar::onSelectAll);
    advancedSearchButton = toolButton(q, "find-bar-advanced-search-button",
        FindBar::tr("Advanced Search"), FindBar::tr("Advanced search"));
    advancedSearchButton->setIcon(imageIcon(QStringLiteral("gui-tarn-fwadvancedsearch")));
    // Within the bar, Advanced Search does nothing more than clear the message.
    QObject::connect(advancedSearchButton, &QToolButton::clicked, q, &FindBar::clearMsg);
    for (QToolButton *button : { nextButton, previousButton, optionsButton, markAllButton,
             selectAllButton, advancedSearchButton })
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    msgIconLabel = label(q, "find-bar-message-icon-label", QString());
    // A blank pixmap of the default icon size keeps the label's room when no message shows.
    msgIconLabel->setPixmap(blankMessagePixmap);
    msgTextLabel = label(q, "find-bar-message-text-label", QString());
    // The host words the messages: never read them as markup.
    msgTextLabel->setTextFormat(Qt::PlainText);
    // Room for the start of a message whatever its length; the fields give way.
    msgTextLabel->setMinimumWidth(msgTextLabel->fontMetrics().averageCharWidth() * 16);
    msgTextLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    replaceLabel = label(q, "find-bar-replace-label", FindBar::tr("Replace with:"));
    replaceCombo = historyCombo(q, "find-bar-replace-combo", "find-bar-replace-with-line-edit");
    replaceCombo->setToolTip(FindBar::tr("The replaced text"));
    replaceCombo->setStatusTip(FindBar::tr("Press the \"Enter\" key to replace again"));
    replaceLabel->setBuddy(replaceCombo);
    replaceNextButton = toolButton(q, "find-bar-replace-next-button", FindBar::tr("Replace Next"),
        FindBar::tr("Replace the next phrase"));
    QObject::connect(replaceNextButton, &QToolButton::clicked, q, &FindBar::onReplaceNext);
    replacePreviousButton = toolButton(q, "find-bar-replace-previous-button",
        FindBar::tr("Replace Previous"), FindBar::tr("Replace the previous phrase"));
    QObject::connect(replacePreviousButton, &QToolButton::clicked, q, &FindBar::onReplacePrevious);
    replaceAllButton = toolButton(q, "find-bar-replace-all-button", FindBar::tr("Replace All"),
        FindBar::tr("Replace all found phrases"));
    QObject::connect(replaceAllButton, &QToolButton::clicked, q, &FindBar::onReplaceAll);

    // The filter on each combo and its line edit lets eventFilter take Escape and Enter before the
    // widgets or the window's shortcuts do.
    for (QWidget *field : QList<QWidget *> {
             findCombo, findCombo->lineEdit(), typeCombo, replaceCombo, replaceCombo->lineEdit() })
        field->installEventFilter(q);
}

Settings *FindBarImp::settings() const
{
    // An empty group turns settings off: reading, writing and the history merge all return early.
    if (settingsGroup.isEmpty())
        return nullptr;
    ApplicationBase *application = ApplicationBase::getInstance();
    return application ? application->getSettings() : nullptr;
}

FindBar::Features FindBarImp::offeredFeatures() const
{
    // The feature set depends on the current mode, so switching modes can change what getMatchType
    // and getFindIn return.
    return mode == FindBar::ReplaceMode ? replaceFeatures : features;
}

void FindBarImp::prepareSearch()
{
    // Reads first, so that options and histories stored by other bars since the last read are
    // used.
    q->readSettings();
    // Showing a bar that was hidden runs showEvent, which may itself start a new find.
    if (q->isHidden())
        q->show();
    // A host-set starting point survives and only the message clears; otherwise this counts as a
    // new search and resets the wrap flags.
    if (startingPoint)
        q->clearMsg();
    else
        q->emitStartNewFind();
    {
        // Unchecked with signals blocked, so onMarkAll and onSelectAll do not fire and emit a
        // second request.
        const QSignalBlocker markAllBlocker(markAllButton);
        const QSignalBlocker selectAllBlocker(selectAllButton);
        markAllButton->setChecked(false);
        selectAllButton->setChecked(false);
    }
    // Stores the phrase, the replacement and the options so that later bars start from them.
    q->writeSettings();
}

void FindBarImp::showMessage(const QString &iconName, const QString &text)
{
    const QPixmap pixmap = ImageManager::getInstance()->getOrLoadCachedPixmap(iconName);
    // A missing image falls back to the blank pixmap instead of an empty label.
    msgIconLabel->setPixmap(pixmap.isNull() ? blankMessagePixmap : pixmap);
    msgTextLabel->setText(text);
    // A narrow bar shows the start of the message; the whole of it is a hover away.
    msgTextLabel->setToolTip(text);
}

void FindBarImp::updateFindButtons()
{
    // Next and Previous are usable only with a phrase to find.
    const bool hasText = !findCombo->currentText().isEmpty();
    nextButton->setEnabled(hasText);
    previousButton->setEnabled(hasText);
}

void FindBarImp::checkModeActions()
{
    // Signals are blocked while the checks are set; exactly one of the two actions ends up
    // checked.
    const QSignalBlocker findBlocker(findModeAction);
    const QSignalBlocker replaceBlocker(replaceModeAction);
    findModeAction->setChecked(mode != FindBar::ReplaceMode);
    replaceModeAction->setChecked(mode == FindBar::ReplaceMode);
}

void FindBarImp::installLayout(FindBar::Mode newMode)
{
    // The two-line layout hides Mark All and Advanced Search; the host's choice for them is saved
    // on entering it and restored on leaving.
    const bool leavingTwoLines = mode == FindBar::FindTwoLineMode;
    if (leavingTwoLines && newMode != FindBar::FindTwoLineMode) {
        markAllButton->setVisible(markAllWanted);
        advancedSearchButton->setVisible(advancedSearchWanted);
    } else if (!leavingTwoLines && newMode == FindBar::FindTwoLineMode) {
        // Example: if Mark All was shown, going from FindMode to FindTwoLineMode records true and
        // hides it, and going back shows it again.
        markAllWanted = !markAllButton->isHidden();
        advancedSearchWanted = !advancedSearchButton->isHidden();
    }
    mode = newMode;
    checkModeActions();
    const bool showReplace = newMode == FindBar::ReplaceMode;
    // The replace widgets are shown only in replace mode, whatever layout follows.
    for (QWidget *widget : QList<QWidget *> { replaceLabel, replaceCombo, replaceNextButton,
             replacePreviousButton, replaceAllButton })
        widget->setVisible(showReplace);

    // A widget has one layout: the old one goes before the next is installed.
    delete q->layout();

    switch (newMode) {
    case FindBar::FindMode: {
        // Without the replace feature the plain Find label takes the mode button's place.
        modeButton->setVisible(replaceFeature);
        findLabel->setVisible(!replaceFeature);
        auto *row = new QHBoxLayout;
        row->setObjectName(QStringLiteral("findModeLayout"));
        row->setSpacing(6);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(closeButton);
        row->addWidget(replaceFeature ? static_cast<QWidget *>(modeButton) : findLabel);
        for (QWidget *widget :
            QList<QWidget *> { findCombo, typeLabel, typeCombo, nextButton, previousButton,
                optionsButton, markAllButton, selectAllButton, advancedSearchButton, msgIconLabel })
            row->addWidget(widget);
        // The message takes all spare width at the end of the row.
        row->addWidget(msgTextLabel, 1);
        q->setLayout(row);
        break;
    }
    case FindBar::ReplaceMode: {
        findLabel->hide();
        modeButton->show();
        auto *grid = new QGridLayout;
        grid->setObjectName(QStringLiteral("replaceModeLayout"));
        grid->setSpacing(6);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(closeButton, 0, 0);
        grid->addWidget(modeButton, 0, 1);
        grid->addWidget(findCombo, 0, 2);
        grid->addWidget(replaceLabel, 1, 1);
        grid->addWidget(replaceCombo, 1, 2);
        // Row 0 holds close, mode and phrase, then ten widgets in columns 3 to 12; row 1 holds the
        // replace label and combo under columns 1 and 2.
        int column = 3;
        for (QWidget *widget :
            QList<QWidget *> { typeLabel, typeCombo, nextButton, previousButton, optionsButton,
                markAllButton, selectAllButton, advancedSearchButton, msgIconLabel, msgTextLabel })
            grid->addWidget(widget, 0, column++);
        // Column 12, the message text, takes the spare width.
        grid->setColumnStretch(column - 1, 1);
        auto *replaceButtons = new QHBoxLayout;
        replaceButtons->setSpacing(6);
        replaceButtons->addWidget(replaceNextButton);
        replaceButtons->addWidget(replacePreviousButton);
        replaceButtons->addWidget(replaceAllButton);
        replaceButtons->addStretch();
        // The replace buttons span columns 3 to 12 of row 1, that is column - 3 = 10 columns.
        grid->addLayout(replaceButtons, 1, 3, 1, column - 3);
        q->setLayout(grid);
        break;
    }
    case FindBar::FindTwoLineMode: {
        modeButton->hide();
        markAllButton->hide();
        advancedSearchButton->hide();
        findLabel->show();
        auto *grid = new QGridLayout;
        grid->setObjectName(QStringLiteral("findMode2LineLayout"));
        grid->setSpacing(3);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(closeButton, 0, 0);
        grid->addWidget(findLabel, 0, 1);
        grid->addWidget(findCombo, 0, 2);
        // The phrase takes the spare width of the first row; the second row spans all three
        // columns.
        grid->setColumnStretch(2, 1);
        auto *secondRow = new QHBoxLayout;
        secondRow->setSpacing(3);
        for (QWidget *widget : QList<QWidget *> { typeLabel, typeCombo, nextButton, previousButton,
                 optionsButton, selectAllButton, msgIconLabel })
            secondRow->addWidget(widget);
        secondRow->addWidget(msgTextLabel, 1);
        grid->addLayout(secondRow, 1, 0, 1, 3);
        q->setLayout(grid);
        break;
    }
    }
}

void FindBarImp::saveHistoriesOnClose()
{
    // Other bars and find in files may have stored newer entries since this bar last
    // read them: add to what is stored now, and leave the options alone.
    Settings *store = settings();
    if (!store)
        return;
    const QStringList findHistory = pushToHistory(
        cleanHistory(store->getValue(keyPath(findWhatKey))), findCombo->currentText());
    // An empty result is never written, so a stored history is never replaced by nothing.
    if (!findHistory.isEmpty())
        store->setValue(keyPath(findWhatKey), findHistory);
    const QStringList replaceHistory = pushToHistory(
        cleanHistory(store->getValue(keyPath(replaceWithKey))), replaceCombo->currentText());
    if (!replaceHistory.isEmpty())
        store->setValue(keyPath(replaceWithKey), replaceHistory);
}

/**
 * The stored choice at @p key: @p current when absent, @p fallback when it is not
 * a number from @p first to @p last.
 */
int FindBarImp::storedChoice(const char *key, int current, int first, int last, int fallback) const
{
    // Called only from readSettings, after it has found a store, so settings() is not null here.
    const QString path = keyPath(key);
    if (!settings()->getValue(path).isValid())
        return current;
    const std::optional<int> number = storedInt(settings(), path);
    // Example: for matchType a stored number past Literal gives Literal; for findIn one outside
    // Selection to CurrentFile gives CurrentFile.
    return number && *number >= first && *number <= last ? *number : fallback;
}

FindBar::FindBar(QWidget *parent, Qt::WindowFlags flags, const QString &settingsGroup)
    : QFrame(parent, flags)
    , d(std::make_unique<FindBarImp>(this, settingsGroup))
{
    setObjectName(QStringLiteral("find-bar"));
    setWindowTitle(tr("Find"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setMinimumWidth(10);
    d->createWidgets();
    setIconSize(defaultIconSize);
    // Forced because mode already holds FindMode, and without force setMode would install no
    // layout.
    setMode(FindMode, true);
    // Settings are read once the widgets exist, since loading fills the combos.
    readSettings();
    d->updateFindButtons();
    // At least 514 by 24 pixels even when the hint is smaller.
    resize(sizeHint().expandedTo(QSize(514, 24)));
}

FindBar::~FindBar()
{
    // Destruction saves only the histories, merged with the stored ones.
    d->saveHistoriesOnClose();
}

bool FindBar::isMatchCase() const
{
    return d->matchCase;
}

void FindBar::setMatchCase(bool matchCase)
{
    d->matchCase = matchCase;
    // readSettings also goes through here, so a stored case option reaches the completer;
    // matchWord is assigned directly.
    if (QCompleter *completer = d->findCombo->completer())
        completer->setCaseSensitivity(matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

bool FindBar::isMatchWord() const
{
    return d->matchWord;
}

void FindBar::setMatchWord(bool matchWord)
{
    d->matchWord = matchWord;
}

FindBar::MatchType FindBar::getMatchType() const
{
    // Find in files may store a type that this bar neither shows nor lets the user
    // change; search literally rather than by a hidden rule.
    const Features offered = d->offeredFeatures();
    switch (d->matchType) {
    case RegExp:
        return offered.testFlag(HasRegExp) ? RegExp : Literal;
    case Wildcard:
        return offered.testFlag(HasWildcard) ? Wildcard : Literal;
    default:
        return Literal;
    }
}

void FindBar::setMatchType(MatchType matchType)
{
    // Relies on the enum order from RegExp to Literal; any other value is stored as Literal.
    d->matchType = matchType >= RegExp && matchType <= Literal ? matchType : Literal;
}

FindBar::FindIn FindBar::getFindIn() const
{
    // Selection only when it is stored and offered in the current mode; e.g. Selection stored
    // while the replace features lack HasInSelection gives CurrentFile in replace mode.
    return d->findIn == Selection && d->offeredFeatures().testFlag(HasInSelection) ? Selection
                                                                                   : CurrentFile;
}

void FindBar::setFindIn(FindIn findIn)
{
    d->findIn = findIn == Selection ? Selection : CurrentFile;
}

bool FindBar::isReplaceInSelection() const
{
    // Looks at the replace features whatever the current mode.
    return d->replaceFeatures.testFlag(HasInSelection) && d->findIn == Selection;
}

FindBar::Features FindBar::getFeatures() const
{
    return d->features;
}

void FindBar::setFeatures(Features features)
{
    d->features = features;
}

FindBar::Features FindBar::getReplaceFeatures() const
{
    return d->replaceFeatures;
}

void FindBar::setReplaceFeatures(Features features)
{
    d->replaceFeatures = features;
}

FindBar::Mode FindBar::getMode() const
{
    return d->mode;
}

void FindBar::setMode(Mode mode, bool force)
{
    // Unknown modes are ignored; replace mode falls back to find mode when the bar has no replace
    // feature.
    if (mode != FindMode && mode != ReplaceMode && mode != FindTwoLineMode)
        return;
    if (mode == ReplaceMode && !d->replaceFeature)
        mode = FindMode;
    if (mode == d->mode && !force) {
        // A menu click that changes nothing must not leave its action unchecked.
        d->checkModeActions();
        return;
    }
    d->installLayout(mode);
}

bool FindBar::hasReplaceFeature() const
{
    return d->replaceFeature;
}

void FindBar::setReplaceFeature(bool replaceFeature)
{
    d->replaceFeature = replaceFeature;
    // Forced, so the layout is rebuilt to show or hide the mode button even when the mode stays.
    setMode(replaceFeature ? d->mode : FindMode, true);
}

bool FindBar::hasStartingPoint() const
{
    return d->startingPoint;
}

void FindBar::setHasStartingPoint()
{
    // Cleared again by the next edit that starts a new find.
    d->startingPoint = true;
}

bool FindBar::hasPassTop() const
{
    return d->passedTop;
}

bool FindBar::hasPassBottom() const
{
    return d->passedBottom;
}

void FindBar::setTextNofFoundMsg(const QString &message)
{
    d->notFoundMsg = message;
}

void FindBar::setPassBottomMsg(const QString &message)
{
    d->passBottomMsg = message;
}

void FindBar::setPassTopMsg(const QString &message)
{
    d->passTopMsg = message;
}

void FindBar::setReachStartMsg(const QString &message)
{
    d->reachStartMsg = message;
}

void FindBar::setReplaceAllMsg(const QString &message)
{
    d->replaceAllMsg = message;
}

void FindBar::showTextNotFoundMsg()
{
    // Nothing is reported for an empty phrase.
    if (d->findCombo->currentText().isEmpty())
        return;
    d->showMessage(QStringLiteral("gui-tarn-fwmessage"), d->notFoundMsg);
    // The highlight stays until clearMsg.
    d->errorHighlight.show({ d->findCombo, d->typeCombo });
}

void FindBar::showPassBottomMsg()
{
    // The flag stays set until a new find starts.
    d->passedBottom = true;
    d->showMessage(QStringLiteral("gui-tarn-fwbottom"), d->passBottomMsg);
}

void FindBar::showPassTopMsg()
{
    d->passedTop = true;
    d->showMessage(QStringLiteral("gui-tarn-fwtop"), d->passTopMsg);
}

void FindBar::showReachStartMsg()
{
    d->showMessage(QStringLiteral("gui-tarn-fwwrap"), d->reachStartMsg);
}

void FindBar::showReplaceAllMsg(int count)
{
    // The count fills the %1 of the message, e.g. 3 gives Replaced 3 occurrence(s) with the
    // default text.
    d->showMessage(
        QStringLiteral("gui-tarn-fwreplace-count"), d->replaceAllMsg.arg(QString::number(count)));
}

void FindBar::clearMsg()
{
    d->msgIconLabel->setPixmap(d->blankMessagePixmap);
    d->msgTextLabel->clear();
    d->msgTextLabel->setToolTip(QString());
    d->errorHighlight.clear();
}

void FindBar::readSettings()
{
    Settings *store = d->settings();
    if (!store)
        return;
    // Histories are cleaned before they fill the combos; options missing from the store keep their
    // current values.
    loadHistory(d->findCombo, cleanHistory(store->getValue(d->keyPath(findWhatKey))), true);
    loadHistory(d->replaceCombo, cleanHistory(store->getValue(d->keyPath(replaceWithKey))), false);
    setMatchCase(storedBool(store, d->keyPath(matchCaseKey)).value_or(d->matchCase));
    d->matchWord = storedBool(store, d->keyPath(matchWordKey)).value_or(d->matchWord);
    d->matchType = d->storedChoice(matchTypeKey, d->matchType, RegExp, Literal, Literal);
    d->findIn = d->storedChoice(findInKey, d->findIn, Selection, CurrentFile, CurrentFile);
    // Only a visible bar updates its buttons here; a hidden one updates them when it is shown and
    // starts a new find.
    if (isVisible())
        d->updateFindButtons();
}

void FindBar::writeSettings()
{
    // The edit texts enter the combos' histories even when there is no store.
    pushEditText(d->findCombo);
    pushEditText(d->replaceCombo);
    Settings *store = d->settings();
    if (!store)
        return;
    const QStringList findHistory = itemsOf(d->findCombo);
    if (!findHistory.isEmpty())
        store->setValue(d->keyPath(findWhatKey), findHistory);
    const QStringList replaceHistory = itemsOf(d->replaceCombo);
    if (!replaceHistory.isEmpty())
        store->setValue(d->keyPath(replaceWithKey), replaceHistory);
    store->setValue(d->keyPath(matchCaseKey), d->matchCase);
    store->setValue(d->keyPath(matchWordKey), d->matchWord);
    store->setValue(d->keyPath(matchTypeKey), d->matchType);
    // Options are written as booleans and numbers, the forms readSettings checks against.
    store->setValue(d->keyPath(findInKey), d->findIn);
}

// Turns a wildcard pattern into a regular expression in place: * becomes .* and ? becomes . while
// every other character is copied as it is; e.g. ab*c? becomes ab.*c.
void FindBar::WildcardToRegex(QString &pattern)
{
    QString regex;
    // Each character yields at most two, so twice the size is enough.
    regex.reserve(pattern.size() * 2);
    for (const QChar c : std::as_const(pattern)) {
        if (c == QLatin1Char('*'))
            regex += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            regex += QLatin1Char('.');
        else
            regex += c;
    }
    pattern = regex;
}

void FindBar::onFind()
{
    d->prepareSearch();
    // Direction 0 is forward; anything else is backward.
    if (d->direction == 0)
        Q_EMIT findNext(d->name(), d->type());
    else
        Q_EMIT findPrevious(d->name(), d->type());
}

void FindBar::onFindNext()
{
    // Remembered for onFindAgain, so Enter repeats the last direction.
    d->direction = 0;
    onFind();
}

void FindBar::onFindPrevious()
{
    d->direction = 1;
    onFind();
}

void FindBar::onMarkAll(bool all)
{
    // Reloads and stores options and histories as a search does, but starts no new find.
    readSettings();
    clearMsg();
    writeSettings();
    Q_EMIT markAll(all, d->name(), d->type());
}

void FindBar::onSelectAll(bool all)
{
    readSettings();
    clearMsg();
    writeSettings();
    Q_EMIT selectAll(all, d->name(), d->type());
}

void FindBar::onReplace()
{
    d->prepareSearch();
    if (d->direction == 0)
        Q_EMIT replaceNext(d->name(), d->type(), d->replacement());
    else
        Q_EMIT replacePrevious(d->name(), d->type(), d->replacement());
}

void FindBar::onReplaceNext()
{
    d->direction = 0;
    onReplace();
}

void FindBar::onReplacePrevious()
{
    d->direction = 1;
    onReplace();
}

void FindBar::onReplaceAll()
{
    // No new search starts here, but the phrase and the replacement are remembered.
    readSettings();
    writeSettings();
    Q_EMIT replaceAll(d->name(), d->type(), d->replacement());
}

void FindBar::setIconSize(QSize size)
{
    d->iconSize = size;
    // The style's button margin is added to the icon width for the minimum.
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    for (QToolButton *button : { d->closeButton, d->optionsButton, d->nextButton, d->previousButton,
             d->markAllButton, d->selectAllButton, d->advancedSearchButton }) {
        button->setIconSize(size);
        // A button that shows its text keeps room for all of it: a layout short of
        // space takes it from every item that may shrink, and "Nex" or "evio" say
        // nothing. The fields and the message give way instead.
        const int textWidth = button->text().isEmpty() ? 0 : button->sizeHint().width();
        // Example: with 16-pixel icons and a margin of 6, a button without text keeps at least 22
        // pixels, and Next at least its full hint.
        button->setMinimumWidth(qMax(size.width() + margin, textWidth));
    }
}

void FindBar::emitStartNewFind()
{
    // A hidden bar ignores edits; showEvent calls this once the bar is shown.
    if (!isVisible())
        return;
    d->updateFindButtons();
    clearMsg();
    // Clearing the phrase only disables the buttons and clears the message; no new find starts and
    // the flags stay.
    if (d->findCombo->currentText().isEmpty())
        return;
    d->passedTop = false;
    d->passedBottom = false;
    d->startingPoint = false;
    Q_EMIT startNewFind();
}

void FindBar::onFindOptions()
{
    readSettings();
    {
        // Scoped so the dialog is gone before writeSettings runs.
        FindBarOptionsDialog dialog(this, d->offeredFeatures());
        ModalDriver::exec(&dialog);
    }
    writeSettings();
}

void FindBar::onFindOnlyMode()
{
    // triggered fires after the action has toggled: a checked Find action means find mode, and
    // unchecking it falls back to replace mode.
    setMode(d->findModeAction->isChecked() ? FindMode : ReplaceMode);
}

void FindBar::onFindReplaceMode()
{
    setMode(d->replaceModeAction->isChecked() ? ReplaceMode : FindMode);
}

void FindBar::onModeButtonClicked()
{
    // The main part of the split button only focuses the phrase; its arrow opens the mode menu.
    d->findCombo->setFocus(Qt::OtherFocusReason);
}

// Repeats the last direction by clicking its button, so the repeat takes the same path as the
// mouse.
void FindBar::onFindAgain()
{
    (d->direction == 0 ? d->nextButton : d->previousButton)->animateClick();
}

// The same for replacing, with the replace buttons.
void FindBar::onReplaceAgain()
{
    (d->direction == 0 ? d->replaceNextButton : d->replacePreviousButton)->animateClick();
}

QToolButton *FindBar::getCloseButton() const
{
    return d->closeButton;
}

QLabel *FindBar::getFindLabel() const
{
    return d->findLabel;
}

QComboBox *FindBar::getFindCombo() const
{
    return d->findCombo;
}

QLabel *FindBar::getTypeLabel() const
{
    return d->typeLabel;
}

QComboBox *FindBar::getTypeCombo() const
{
    return d->typeCombo;
}

QToolButton *FindBar::getOptionsButton() const
{
    return d->optionsButton;
}

QToolButton *FindBar::getNextButton() const
{
    return d->nextButton;
}

QToolButton *FindBar::getPreviousButton() const
{
    return d->previousButton;
}

QToolButton *FindBar::getMarkAllButton() const
{
    return d->markAllButton;
}

QToolButton *FindBar::getSelectAllButton() const
{
    return d->selectAllButton;
}

QToolButton *FindBar::getAdvancedSearchButton() const
{
    return d->advancedSearchButton;
}

QLabel *FindBar::getMsgIconLabel() const
{
    return d->msgIconLabel;
}

QLabel *FindBar::getMsgTextLabel() const
{
    return d->msgTextLabel;
}

QToolButton *FindBar::getModeButton() const
{
    return d->modeButton;
}

QLabel *FindBar::getReplaceLabel() const
{
    return d->replaceLabel;
}

QComboBox *FindBar::getReplaceCombo() const
{
    return d->replaceCombo;
}

QToolButton *FindBar::getReplaceNextButton() const
{
    return d->replaceNextButton;
}

QToolButton *FindBar::getReplacePreviousButton() const
{
    return d->replacePreviousButton;
}

QToolButton *FindBar::getReplaceAllButton() const
{
    return d->replaceAllButton;
}

void FindBar::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // Only a show asked for by the program starts a new find; one from the window system, such as
    // restoring a minimized window, does not.
    if (!event->spontaneous())
        emitStartNewFind();
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only key events can be Escape or Enter; the rest go to QFrame.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QFrame::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool isEscape = isPlainKey(key, { Qt::Key_Escape });
    const bool isEnter = isPlainKey(key, { Qt::Key_Return, Qt::Key_Enter });
    const bool inFind = watched == d->findCombo || watched == d->findCombo->lineEdit();
    const bool inReplace = watched == d->replaceCombo || watched == d->replaceCombo->lineEdit();
    // Escape from any watched field closes the bar; Enter counts only in the find or replace
    // fields, so Enter in the type combo is left alone.
    if (!isEscape && !(isEnter && (inFind || inReplace)))
        return QFrame::eventFilter(watched, event);
    // The override arrives before the key press; accepting it makes the press come to this filter.
    if (event->type() == QEvent::ShortcutOverride) {
        // The key is ours, not a shortcut's of the window around the bar.
        event->accept();
        return true;
    }
    // Enter in the phrase repeats the last find, and in the replacement the last replace.
    if (isEscape)
        d->closeButton->animateClick();
    else if (inFind)
        onFindAgain();
    else
        onReplaceAgain();
    // Handled keys never reach the combo, so Enter does not also run the combo's own handling.
    return true;
}

} // namespace Tarn
} // namespace Gui
