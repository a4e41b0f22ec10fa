/*
 * Builds the Find Options dialog for a find bar and writes the user's choices back into it when OK
 * is pressed. The constructor reads the bar's current match case, match word, match type and
 * find-in scope into check boxes and radio buttons, and shows only the controls whose feature flag
 * is offered. The match word box is tied to the match type radios: it is enabled only while
 * Literal is checked, and the user's own choice lives in a separate flag so that switching away
 * and back to Literal restores it. accept() copies back only the offered options and then closes
 * the dialog.
 */
#include <gui/tarn/FindBarOptionsDialog.h>

#include <QtCore/QPointer>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Gui {
namespace Tarn {

// Private state of the dialog: the bar it edits, the offered features and the controls the
// constructor creates. The bar is held by QPointer, so it reads as null once the bar is gone.
class FindBarOptionsDialogImp
{
public:
    // Keeps the match word box in line with the match type radios. The constructor connects it to
    // every type radio's toggled signal.
    void updateMatchWord();
    bool offers(FindBar::Feature feature) const { return features.testFlag(feature); }
    // True when at least one of the three match types is offered. It decides both whether the type
    // group is shown and whether accept() writes a match type.
    bool offersMatchType() const
    {
        return offers(FindBar::HasRegExp) || offers(FindBar::HasWildcard)
            || offers(FindBar::HasLiteral);
    }

    QPointer<FindBar> bar;
    FindBar::Features features;
    // The match word setting the user last chose while the box was enabled. accept() writes this
    // flag, not the box itself, because the box is forced off while the type is not Literal.
    bool matchWordChoice = false;
    QCheckBox *matchCase = nullptr;
    QCheckBox *matchWord = nullptr;
    QGroupBox *matchTypeGroup = nullptr;
    QRadioButton *regExpRadio = nullptr;
    QRadioButton *wildcardRadio = nullptr;
    QRadioButton *literalRadio = nullptr;
    QGroupBox *findInGroup = nullptr;
    QRadioButton *selectionRadio = nullptr;
    QRadioButton *currentFileRadio = nullptr;
};

void FindBarOptionsDialogImp::updateMatchWord()
{
    // Whole words only make sense for a literal phrase; the user's choice is kept
    // for when the phrase is literal again.
    const bool literal = literalRadio->isChecked();
    matchWord->setEnabled(literal);
    const QSignalBlocker blocker(matchWord);
    // Signals are blocked so that forcing the box off does not reach the toggled handler and
    // overwrite matchWordChoice.
    matchWord->setChecked(literal && matchWordChoice);
}

FindBarOptionsDialog::FindBarOptionsDialog(FindBar *bar, FindBar::Features features)
    : QDialog(bar)
    , d(std::make_unique<FindBarOptionsDialogImp>())
{
    d->bar = bar;
    d->features = features;
    setObjectName(QStringLiteral("FindBarOptionsDialog"));
    setWindowTitle(tr("Find Options"));
    // The dialog takes its icon from the bar's options button. Without a bar it keeps the default
    // icon, and every control starts unchecked.
    if (bar)
        setWindowIcon(bar->getOptionsButton()->icon());
    auto *layout = new QVBoxLayout(this);

    d->matchCase = new QCheckBox(tr("Match &Case"), this);
    d->matchCase->setObjectName(QStringLiteral("matchCaseCheckBox"));
    d->matchCase->setChecked(bar && bar->isMatchCase());
    d->matchCase->setVisible(d->offers(FindBar::HasMatchCase));
    layout->addWidget(d->matchCase);

    d->matchWord = new QCheckBox(tr("&Match Word"), this);
    d->matchWord->setObjectName(QStringLiteral("matchWordCheckBox"));
    // Only the stored choice is set here. The box's checked state is set later by updateMatchWord,
    // once the type radios exist.
    d->matchWordChoice = bar && bar->isMatchWord();
    d->matchWord->setVisible(d->offers(FindBar::HasMatchWord));
    layout->addWidget(d->matchWord);
    connect(d->matchWord, &QCheckBox::toggled, this, [this](bool on) {
        // Only user toggles on an enabled box count as a choice. For example, with Wildcard
        // selected the box is disabled and off, and the saved choice stays as it was.
        if (d->matchWord->isEnabled())
            d->matchWordChoice = on;
    });

    d->matchTypeGroup = new QGroupBox(tr("Match Type"), this);
    d->matchTypeGroup->setObjectName(QStringLiteral("matchTypeGroup"));
    auto *typeLayout = new QVBoxLayout(d->matchTypeGroup);
    d->regExpRadio = new QRadioButton(tr("Regular &Expression"), d->matchTypeGroup);
    d->regExpRadio->setObjectName(QStringLiteral("regExpRadio"));
    d->wildcardRadio = new QRadioButton(tr("&Wildcard"), d->matchTypeGroup);
    d->wildcardRadio->setObjectName(QStringLiteral("wildcardRadio"));
    d->literalRadio = new QRadioButton(tr("&Literal"), d->matchTypeGroup);
    d->literalRadio->setObjectName(QStringLiteral("literalRadio"));
    const QList<QPair<QRadioButton *, FindBar::Feature>> typeRadios {
        { d->regExpRadio, FindBar::HasRegExp },
        { d->wildcardRadio, FindBar::HasWildcard },
        { d->literalRadio, FindBar::HasLiteral },
    };
    const FindBar::MatchType matchType = bar ? bar->getMatchType() : FindBar::Literal;
    // The list is indexed by the bar's match type, so the list order must follow the values of
    // FindBar::MatchType.
    QRadioButton *current = typeRadios.at(matchType).first;
    QRadioButton *lastOffered = nullptr;
    for (const auto &[radio, feature] : typeRadios) {
        radio->setVisible(d->offers(feature));
        if (d->offers(feature))
            lastOffered = radio;
        typeLayout->addWidget(radio);
        connect(radio, &QRadioButton::toggled, this, [this] { d->updateMatchWord(); });
    }
    // If the bar's current type is not offered, the last offered radio is checked instead. For
    // example, with only RegExp and Wildcard offered and a Literal type, Wildcard is checked. If
    // no type is offered the current radio stays, and the group is hidden.
    if (!d->offers(typeRadios.at(matchType).second) && lastOffered)
        current = lastOffered;
    // The radios start unchecked, so this emits toggled and runs updateMatchWord through the
    // connections made in the loop.
    current->setChecked(true);
    d->matchTypeGroup->setVisible(d->offersMatchType());
    layout->addWidget(d->matchTypeGroup);
    d->updateMatchWord();

    d->findInGroup = new QGroupBox(tr("Find In"), this);
    d->findInGroup->setObjectName(QStringLiteral("findInGroup"));
    auto *findInLayout = new QVBoxLayout(d->findInGroup);
    d->selectionRadio = new QRadioButton(tr("&Selection"), d->findInGroup);
    d->selectionRadio->setObjectName(QStringLiteral("selectionRadio"));
    d->currentFileRadio = new QRadioButton(tr("Current &File"), d->findInGroup);
    d->currentFileRadio->setObjectName(QStringLiteral("currentFileRadio"));
    findInLayout->addWidget(d->selectionRadio);
    findInLayout->addWidget(d->currentFileRadio);
    // Without a bar, or for any scope other than Selection, Current File is checked.
    const bool inSelection = bar && bar->getFindIn() == FindBar::Selection;
    (inSelection ? d->selectionRadio : d->currentFileRadio)->setChecked(true);
    d->findInGroup->setVisible(d->offers(FindBar::HasInSelection));
    layout->addWidget(d->findInGroup);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

FindBarOptionsDialog::~FindBarOptionsDialog() = default;

void FindBarOptionsDialog::accept()
{
    // Only what the dialog shows changes: a hidden option keeps what the settings
    // hold, which find in files may share.
    if (FindBar *bar = d->bar) {
        if (d->offers(FindBar::HasMatchCase))
            bar->setMatchCase(d->matchCase->isChecked());
        if (d->offers(FindBar::HasMatchWord))
            bar->setMatchWord(d->matchWordChoice);
        if (d->offersMatchType()) {
            // The radios are exclusive within the group, so if neither RegExp nor Wildcard is
            // checked, Literal is taken.
            if (d->regExpRadio->isChecked())
                bar->setMatchType(FindBar::RegExp);
            else if (d->wildcardRadio->isChecked())
                bar->setMatchType(FindBar::Wildcard);
            else
                bar->setMatchType(FindBar::Literal);
        }
        if (d->offers(FindBar::HasInSelection))
            bar->setFindIn(
                d->selectionRadio->isChecked() ? FindBar::Selection : FindBar::CurrentFile);
    }
    QDialog::accept();
}

} // namespace Tarn
} // namespace Gui
