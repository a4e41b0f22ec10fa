/*
 * Builds and runs the Find in Files dialog. The constructor creates the widgets through
 * FifDialogImp, wires the buttons and loads the stored options and histories from Settings. A
 * caller hands the dialog a job with setJob and may prefill it with setFilters and setInput. Find
 * checks the expression and the folders, starts the job with what the widgets hold, stores the
 * options and closes; without a job it does nothing. The job's signals disable the inputs while a
 * run is in progress, and during a run Enter presses Stop.
 */
#include <gui/tarn/FifDialog.h>
#include <gui/tarn/FifInput.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifSettings.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/Settings.h>

#include "FifFolderList_p.h"
#include "PlainTextQuestion_p.h"
#include "FindBarFields_p.h"
#include "search/StoredSearchValues_p.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace Gui {
namespace Tarn {

using namespace FindBarFields;

namespace {

// The stored match type: 0 regular expression, 1 wildcard, 2 literal.
constexpr int storedRegularExpression = 0;
constexpr int storedWildcard = 1;
constexpr int storedLiteral = 2;

// Returns the widget it was given, so that creating and naming fit in one expression; the object
// name is what findChild looks for.
template<class Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QComboBox *historyCombo(QWidget *parent, const char *name)
{
    auto *combo = named(new QComboBox(parent), name);
    combo->setEditable(true);
    // The dialog keeps its histories itself, when a search starts: Enter only searches.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Once the combo holds historyCapacity items, Qt inserts no more, which is why setInput pushes
    // entries to the top instead of appending them.
    combo->setMaxCount(historyCapacity);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Completion starts case-insensitive; for what, readSettings and onMatchCaseChanged later make
    // it follow Match case, while where keeps it insensitive.
    combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    return combo;
}

QLabel *buddyLabel(const QString &text, QWidget *buddy)
{
    // The label takes the buddy's parent, so the buddy must already have one; the & in the label's
    // text then moves focus to the buddy.
    auto *label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

/** Puts @p text at the top of the items of @p combo and selects it; an empty text changes nothing.
 */
void pushText(QComboBox *combo, const QString &text)
{
    if (text.isEmpty())
        return;
    combo->setEditText(text);
    pushEditText(combo);
}

} // namespace

// Holds the widgets, the settings and the job behind FifDialog; the widget pointers stay null
// until build(), which the constructor runs before readSettings().
class FifDialogImp
{
public:
    FifDialogImp(FifDialog *dialog, Settings *settings);

    /** The dialog's content, for its top layout. */
    QWidget *build();
    void readSettings();
    void writeSettings();
    FifInput inputFromWidgets() const;
    /** The inputs and Stop as they are while a run is in progress (or not). */
    void showRunning(bool running);
    /** Where the folder chooser opens: the last existing folder of the list. */
    QString chooserFolder() const;
    /** Asks for a folder; empty when cancelled or refused. */
    QString chooseFolder();

    FifDialog *const q;
    Settings *const settings;
    const FifSettings names {};
    // A QPointer, so a job destroyed elsewhere reads as null, and Stop, Find and updateButtons
    // then do nothing.
    QPointer<FifJob> job;
    // What setJob made, kept so that the next setJob can cut exactly these.
    QList<QMetaObject::Connection> jobConnections;

    QComboBox *what = nullptr;
    QComboBox *filter = nullptr;
    QComboBox *where = nullptr;
    QPushButton *browse = nullptr;
    QPushButton *append = nullptr;
    QCheckBox *includeSubDir = nullptr;
    QCheckBox *matchCase = nullptr;
    QCheckBox *matchWord = nullptr;
    QRadioButton *literal = nullptr;
    QRadioButton *wildcard = nullptr;
    QRadioButton *regexp = nullptr;
    QPushButton *start = nullptr;
    QPushButton *stop = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *help = nullptr;
    /** What a run disables: everything but Stop, Cancel and Help. */
    QList<QWidget *> inputs;
};

FifDialogImp::FifDialogImp(FifDialog *dialog, Settings *settings)
    : q(dialog)
    , settings(settings)
{
}

QWidget *FifDialogImp::build()
{
    // Every widget gets content or one of its groups as its parent, so the returned widget owns
    // them all.
    auto *content = new QWidget(q);
    auto *top = new QVBoxLayout(content);
    top->setContentsMargins(0, 0, 0, 0);

    auto *whatRow = new QHBoxLayout;
    what = historyCombo(content, "what");
    QLabel *whatLabel = buddyLabel(FifDialog::tr("&Find what:"), what);
    whatRow->addWidget(whatLabel);
    whatRow->addWidget(what, 1);
    top->addLayout(whatRow);

    auto *fileOptions = new QGroupBox(FifDialog::tr("File search options"), content);
    auto *fileGrid = new QGridLayout(fileOptions);
    filter = named(new QComboBox(fileOptions), "filter");
    // Not editable: entries come only from setFilters and setInput.
    filter->setEditable(false);
    filter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fileGrid->addWidget(buddyLabel(FifDialog::tr("In file &types:"), filter), 0, 0);
    fileGrid->addWidget(filter, 0, 1, 1, 3);
    where = historyCombo(fileOptions, "where");
    browse = named(new QPushButton(QStringLiteral("..."), fileOptions), "browse");
    browse->setToolTip(FifDialog::tr("Browse"));
    browse->setStatusTip(FifDialog::tr("Add a folder to the list of folders to be searched."));
    append = named(new QPushButton(QStringLiteral("+..."), fileOptions), "append");
    append->setToolTip(FifDialog::tr("Append"));
    for (QPushButton *button : { browse, append }) {
        // With auto default off, Enter pressed while a folder button has focus still triggers
        // Find.
        button->setAutoDefault(false);
        // The cap is twice the width of "+..." plus a button margin on each side: a 20 pixel text
        // with a 6 pixel margin gives 52 pixels.
        button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("+...")) * 2
            + button->style()->pixelMetric(QStyle::PM_ButtonMargin) * 2);
    }
    fileGrid->addWidget(buddyLabel(FifDialog::tr("In f&olders:"), where), 1, 0);
    fileGrid->addWidget(where, 1, 1);
    fileGrid->addWidget(browse, 1, 2);
    fileGrid->addWidget(append, 1, 3);
    includeSubDir =
        named(new QCheckBox(FifDialog::tr("Look in &sub folders"), fileOptions), "includeSubDir");
    // Searching sub folders is the default until a stored value says otherwise.
    includeSubDir->setChecked(true);
    includeSubDir->setStatusTip(FifDialog::tr("Check this option to search recursively"));
    fileGrid->addWidget(includeSubDir, 2, 0, 1, 4);
    top->addWidget(fileOptions);

    auto *textOptions = new QGroupBox(FifDialog::tr("Text search options"), content);
    auto *textRow = new QHBoxLayout(textOptions);
    auto *checks = new QVBoxLayout;
    matchCase = named(new QCheckBox(FifDialog::tr("Match &case"), textOptions), "matchCase");
    matchWord = named(new QCheckBox(FifDialog::tr("Match &word"), textOptions), "matchWord");
    checks->addWidget(matchCase);
    checks->addWidget(matchWord);
    checks->addStretch();
    textRow->addLayout(checks);
    auto *matchType = new QGroupBox(FifDialog::tr("Match type"), textOptions);
    auto *types = new QVBoxLayout(matchType);
    literal = named(new QRadioButton(FifDialog::tr("&Literal"), matchType), "literal");
    wildcard = named(new QRadioButton(FifDialog::tr("Wil&dcard"), matchType), "wildcard");
    regexp = named(new QRadioButton(FifDialog::tr("Regular &Expression"), matchType), "regexp");
    // Literal is checked from the start, so one of the three radio buttons, which exclude each
    // other within their group, is checked before any setting is read.
    literal->setChecked(true);
    for (QRadioButton *type : { literal, wildcard, regexp })
        types->addWidget(type);
    textRow->addWidget(matchType, 1);
    top->addWidget(textOptions);
    top->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    start = named(new QPushButton(FifDialog::tr("Find"), content), "start");
    stop = named(new QPushButton(FifDialog::tr("Stop"), content), "stop");
    cancel = named(new QPushButton(FifDialog::tr("Cancel"), content), "cancel");
    help = named(new QPushButton(FifDialog::tr("Help"), content), "help");
    for (QPushButton *button : { start, stop, cancel, help })
        buttons->addWidget(button);
    start->setDefault(true);
    // Stop stays disabled until showRunning(true).
    stop->setEnabled(false);
    top->addLayout(buttons);

    // Disabling a group box disables its children, so these four entries also cover the folder
    // buttons, the check boxes and the radio buttons.
    inputs = { whatLabel, what, fileOptions, textOptions };
    return content;
}

void FifDialogImp::readSettings()
{
    // Without settings, the defaults that build() set stay.
    if (!settings)
        return;
    // The histories are the find bar's too: whatever a hand or another version stored,
    // they load as at most twenty clean entries.
    const QStringList whatHistory = cleanHistory(settings->getValue(names.getFindWhatKeyPath()));
    if (!whatHistory.isEmpty())
        loadHistory(what, whatHistory, true);
    // Selected, so that typing replaces the loaded text.
    what->lineEdit()->selectAll();
    if (const std::optional<bool> stored = storedBool(settings, names.getMatchCaseKeyPath()))
        matchCase->setChecked(*stored);
    // Set directly because setChecked emits stateChanged only on a change: a stored false, equal
    // to the default, would otherwise never reach onMatchCaseChanged.
    what->completer()->setCaseSensitivity(
        matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (const std::optional<bool> stored = storedBool(settings, names.getMatchWordKeyPath()))
        matchWord->setChecked(*stored);
    if (const std::optional<int> stored = storedInt(settings, names.getMatchTypeKeyPath())) {
        // A stored 1 checks Wildcard, 0 checks Regular expression, and 2 or 7 checks Literal; a
        // non-number such as abc changes nothing, and the Literal set by build() stays.
        if (*stored == storedRegularExpression)
            regexp->setChecked(true);
        else if (*stored == storedWildcard)
            wildcard->setChecked(true);
        else
            literal->setChecked(true); // also for a number out of range, as the engine reads it
    }

    const QStringList whereHistory = cleanHistory(settings->getValue(names.getWhereKeyPath()));
    if (!whereHistory.isEmpty())
        loadHistory(where, whereHistory, true);
    if (filter->count() > 0)
        filter->setCurrentIndex(0);
    if (const std::optional<bool> stored = storedBool(settings, names.getIncludeSubFolderKeyPath()))
        includeSubDir->setChecked(*stored);
}

void FifDialogImp::writeSettings()
{
    if (!settings)
        return;
    // Moves the typed text into the items first, so the search just started becomes the newest
    // entry of the stored history.
    pushEditText(what);
    const QStringList whatHistory = itemsOf(what);
    // An empty list is not written, so an older stored history survives.
    if (!whatHistory.isEmpty())
        settings->setValue(names.getFindWhatKeyPath(), whatHistory);
    settings->setValue(names.getMatchCaseKeyPath(), matchCase->isChecked());
    settings->setValue(names.getMatchWordKeyPath(), matchWord->isChecked());
    // Wildcard, for instance, is stored as 1; readSettings maps the numbers back.
    settings->setValue(names.getMatchTypeKeyPath(),
        regexp->isChecked()         ? storedRegularExpression
            : wildcard->isChecked() ? storedWildcard
                                    : storedLiteral);
    pushEditText(where);
    const QStringList whereHistory = itemsOf(where);
    if (!whereHistory.isEmpty())
        settings->setValue(names.getWhereKeyPath(), whereHistory);
    if (!filter->currentText().isEmpty())
        settings->setValue(names.getFilterKeyPath(), filter->currentText());
    settings->setValue(names.getIncludeSubFolderKeyPath(), includeSubDir->isChecked());
}

FifInput FifDialogImp::inputFromWidgets() const
{
    FifInput input;
    // What the dialog does not show (the scanning threads) comes from the settings.
    input.setContents(settings);
    input.what = what->currentText();
    // Stored as 1 or 0; setInput treats only 1 as Match case.
    input.caseSensitivity = matchCase->isChecked() ? 1 : 0;
    input.matchType = literal->isChecked() ? FifInput::Literal
        : wildcard->isChecked()            ? FifInput::Wildcard
                                           : FifInput::RegularExpression;
    input.matchWord = matchWord->isChecked();
    input.where = where->currentText();
    input.filter = filter->currentText();
    input.includeSubFolders = includeSubDir->isChecked();
    return input;
}

void FifDialogImp::showRunning(bool running)
{
    for (QWidget *input : std::as_const(inputs))
        input->setEnabled(!running);
    start->setEnabled(!running);
    stop->setEnabled(running);
    // Moving the default button makes Enter press Stop during a run and Find otherwise.
    start->setDefault(!running);
    stop->setDefault(running);
    // Focus returns to Find what only when no run is in progress.
    if (!running)
        what->setFocus();
}

QString FifDialogImp::chooserFolder() const
{
    const QStringList folders = FifFolderList::existingFolders(where->currentText());
    // When no folder of the list exists, as with an empty list, the chooser opens in the current
    // directory.
    return folders.isEmpty() ? QDir::currentPath() : folders.constLast();
}

QString FifDialogImp::chooseFolder()
{
    const QString chosen = ModalDriver::getExistingDirectory(
        q, FifDialog::tr("Find Directory"), chooserFolder(), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return QString();
    // On Windows, C:/src becomes C:\src, the separators a user types into the list; elsewhere the
    // text stays as it is.
    const QString folder = QDir::toNativeSeparators(chosen);
    if (folder.contains(QLatin1Char(';'))) {
        // The list separates folders by ";": this one would be searched as two others.
        askPlainText(QMessageBox::Warning, q, FifDialog::tr("Find Directory"),
            FifDialog::tr("The folder \"%1\" cannot be searched: its name holds \";\", which "
                          "separates the folders of the list.")
                .arg(folder));
        return QString();
    }
    return folder;
}

FifDialog::FifDialog(Settings *settings, QWidget *parent)
    : Dialog(parent, settings, "gui-tarn-find-in-files-dialog", true)
    , d(std::make_unique<FifDialogImp>(this, settings))
{
    setWindowTitle(tr("Find in Files"));
    setWindowIcon(imageIcon(QStringLiteral("gui-tarn-find-in-files")));
    // build() runs before readSettings() because the settings fill the widgets that build()
    // creates.
    createLayout(d->build(), QLayout::SetDefaultConstraint, VBoxLayout);
    // A translation or a large font may need more room than the usual size: the dialog
    // grows to hold its texts instead of clipping them.
    setMinimumSize(QSize(380, 386).expandedTo(layout()->minimumSize()));
    resize(minimumSize());
    setHelpTopic(QStringLiteral("find-in-files-dialog"));
    setHelpButton(d->help);

    connect(d->start, &QPushButton::clicked, this, &FifDialog::onStartClicked);
    // Cancel closes without storing the options; only a started search stores them.
    connect(d->cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(d->matchCase, &QCheckBox::stateChanged, this, &FifDialog::onMatchCaseChanged);
    connect(d->browse, &QPushButton::clicked, this, &FifDialog::on_browse_clicked);
    connect(d->append, &QPushButton::clicked, this, &FifDialog::on_append_clicked);
    connect(d->stop, &QPushButton::clicked, this, [this] {
        // The QPointer is null once the job is gone, and then Stop does nothing.
        if (d->job)
            d->job->stop();
    });
    // Called after the connections, so a stored Match case that changes the check box also reaches
    // onMatchCaseChanged.
    d->readSettings();
    d->what->setFocus();
}

FifDialog::~FifDialog() = default;

void FifDialog::setJob(FifJob *job)
{
    // Only this dialog's own connections go: others may watch the same job.
    for (const QMetaObject::Connection &connection : std::as_const(d->jobConnections))
        disconnect(connection);
    d->jobConnections.clear();
    d->job = job;
    if (job) {
        // At aboutToStart() the thread has not started yet: the run is in progress all the same.
        d->jobConnections << connect(
            job, &FifJob::aboutToStart, this, [this] { d->showRunning(true); })
                          << connect(job, &QThread::finished, this, &FifDialog::updateButtons)
                          << connect(
                                 job, &QObject::destroyed, this, [this] { d->showRunning(false); });
    }
    // Shows the new job's state at once; with no job, the inputs keep their current state.
    updateButtons();
}

FifJob *FifDialog::getJob() const
{
    return d->job;
}

void FifDialog::setFilters(const QStringList &filters)
{
    // Clearing first replaces the old list; an empty list leaves the box empty, and setInput may
    // then add the input's file type as its only entry.
    d->filter->clear();
    if (filters.isEmpty())
        return;
    d->filter->addItems(filters);
    d->filter->setCurrentIndex(0);
}

void FifDialog::setInput(const FifInput &input)
{
    // Pushed to the top rather than appended: a full list would drop an appended entry.
    pushText(d->what, input.what);
    pushText(d->where, input.where);
    if (!input.filter.isEmpty()) {
        // The match is exact and case-sensitive: with *.cpp listed, *.CPP is appended as a new
        // entry and selected.
        int index = d->filter->findText(input.filter, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            d->filter->addItem(input.filter);
            index = d->filter->count() - 1;
        }
        d->filter->setCurrentIndex(index);
    }
    // Only 1 checks Match case; 0, 2 or any other value unchecks it.
    d->matchCase->setChecked(input.caseSensitivity == 1);
    // As the engine reads it: anything but wildcard or regular expression is literal.
    if (input.matchType == FifInput::Wildcard)
        d->wildcard->setChecked(true);
    else if (input.matchType == FifInput::RegularExpression)
        d->regexp->setChecked(true);
    else
        d->literal->setChecked(true);
    d->matchWord->setChecked(input.matchWord);
    d->includeSubDir->setChecked(input.includeSubFolders);
    // Selected, so that a new expression typed in replaces the one set here.
    d->what->lineEdit()->selectAll();
}

void FifDialog::onStartClicked()
{
    // The checks run in this order: empty expression, missing job, invalid expression, no existing
    // folder; each returns before the job starts and leaves the dialog open.
    if (d->what->currentText().isEmpty()) {
        askPlainText(QMessageBox::Critical, this, tr("Empty Expression"),
            tr("Please enter the search expression in the \"Find what:\" field."));
        d->what->setFocus();
        return;
    }
    FifJob *job = d->job;
    // Without a job, Find does nothing and shows no message.
    if (!job)
        return;
    const FifInput input = d->inputFromWidgets();
    if (!input.isValid()) {
        askPlainText(QMessageBox::Critical, this, tr("Bad Expression"),
            tr("%1: \"%2\"").arg(input.getErrorString(), input.what));
        d->what->setFocus();
        d->what->lineEdit()->selectAll();
        return;
    }
    if (FifFolderList::existingFolders(input.where).isEmpty()) {
        askPlainText(QMessageBox::Warning, this, tr("No Folder to Search"),
            tr("None of the folders \"%1\" exists.").arg(input.where));
        d->where->setFocus();
        d->where->lineEdit()->selectAll();
        return;
    }
    job->start(input);
    // Written only after the start, so a rejected search leaves the stored histories and options
    // as they were.
    d->writeSettings();
    close();
}

void FifDialog::updateButtons()
{
    if (d->job)
        d->showRunning(d->job->isRunning());
}

void FifDialog::onMatchCaseChanged(int state)
{
    // Unchecked gives case-insensitive completion; Checked, or a partial state, gives
    // case-sensitive completion.
    d->what->completer()->setCaseSensitivity(
        state == Qt::Unchecked ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

void FifDialog::on_browse_clicked()
{
    // The chosen folder replaces the list text; a cancelled or refused folder comes back empty,
    // and pushText then changes nothing.
    pushText(d->where, d->chooseFolder());
}

void FifDialog::on_append_clicked()
{
    const QString folder = d->chooseFolder();
    if (folder.isEmpty())
        return;
    QString list = d->where->currentText().trimmed();
    // C:\a with D:\b chosen gives C:\a;D:\b; C:\a; gets no second ;, and an empty text gives D:\b
    // alone.
    if (!list.isEmpty() && !list.endsWith(QLatin1Char(';')))
        list += QLatin1Char(';');
    pushText(d->where, list + folder);
}

} // namespace Tarn
} // namespace Gui
