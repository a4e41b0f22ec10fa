/*
 * Asks for one line of text, typed into a line edit or an editable combo box depending on the
 * dialog's type. QueryDialogImp builds the form as a child of the dialog and holds the widgets,
 * the type and the answer. The dialog lays out the form through createLayout and hands it the OK,
 * Cancel and Help buttons. setAnswer writes the answer into both widgets, while accept reads it
 * back only from the widget the type shows. A dialog can also be kept as a shared instance through
 * setInstance and getInstance.
 */
#include <gui/tarn/QueryDialog.h>

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

namespace Gui {
namespace Tarn {

/** The form of the dialog and the state behind it. */
class QueryDialogImp
{
public:
    /** The form, a child of the dialog: the dialog lays it out and deletes it. */
    QWidget *const form;

    explicit QueryDialogImp(QWidget *parent)
        : form(new QWidget(parent))
    {
        form->setObjectName(QStringLiteral("QueryDialogUi"));
        // Starting size; the QueryDialog constructor resizes the dialog to match it.
        form->resize(400, 177);
        auto *column = new QVBoxLayout(form);
        column->setContentsMargins(0, 0, 0, 0);

        topLabel = new QLabel(QueryDialog::tr("Top Text"), form);
        topLabel->setObjectName(QStringLiteral("topTextLabel"));
        column->addWidget(topLabel);

        auto *answerRow = new QHBoxLayout;
        leftLabel = new QLabel(QueryDialog::tr("Left Text"), form);
        leftLabel->setObjectName(QStringLiteral("leftTextLabel"));
        lineEdit = new QLineEdit(form);
        lineEdit->setObjectName(QStringLiteral("lineEdit"));
        comboBox = new QComboBox(form);
        comboBox->setObjectName(QStringLiteral("comboBox"));
        comboBox->setEditable(true);
        // What the person types is the answer, not a new entry of the list.
        comboBox->setInsertPolicy(QComboBox::NoInsert);
        comboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        rightButton = new QToolButton(form);
        rightButton->setObjectName(QStringLiteral("rightButton"));
        // The QueryDialog constructor hides this button; callers reach it through getRightButton
        // to show and connect it.
        rightButton->setText(QStringLiteral("..."));
        rightButton->setFixedWidth(30);
        answerRow->addWidget(leftLabel);
        answerRow->addWidget(lineEdit);
        answerRow->addWidget(comboBox);
        answerRow->addWidget(rightButton);
        column->addLayout(answerRow);

        // Fixed gap between the answer row and the button row.
        column->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

        auto *buttonRow = new QHBoxLayout;
        okButton = new QPushButton(QueryDialog::tr("OK"), form);
        okButton->setObjectName(QStringLiteral("okButton"));
        okButton->setDefault(true);
        cancelButton = new QPushButton(QueryDialog::tr("Cancel"), form);
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        helpButton = new QPushButton(QueryDialog::tr("&Help"), form);
        helpButton->setObjectName(QStringLiteral("helpButton"));
        // The stretches on both sides centre the three buttons.
        buttonRow->addStretch();
        buttonRow->addWidget(okButton);
        buttonRow->addWidget(cancelButton);
        buttonRow->addWidget(helpButton);
        buttonRow->addStretch();
        column->addLayout(buttonRow);
    }

    // Selects the entry that matches exactly, including case; a text that is not in the list is
    // appended and then selected. Example: with entries "a" and "b", selecting "B" adds a third
    // entry "B" at index 2 and selects it.
    void selectInComboBox(const QString &text)
    {
        int index = comboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            comboBox->addItem(text);
            index = comboBox->count() - 1;
        }
        comboBox->setCurrentIndex(index);
    }

    QLabel *topLabel = nullptr;
    QLabel *leftLabel = nullptr;
    QLineEdit *lineEdit = nullptr;
    QComboBox *comboBox = nullptr;
    QToolButton *rightButton = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;
    // Only LineEdit shows the line edit; every other type shows the combo box.
    QueryDialog::Type type = QueryDialog::LineEdit;
    // The accepted answer. It differs from the widgets' contents until accept or setAnswer runs.
    QString answer;
};

namespace {

// A QPointer, so it becomes null by itself when the kept dialog is deleted.
QPointer<QueryDialog> sharedInstance;

} // namespace

QueryDialog::QueryDialog(Type type, QWidget *parent, Settings *settings, const char *name,
    bool modal, Qt::WindowFlags flags)
    : Dialog(parent, settings, name ? name : "QueryDialog", modal, flags)
    , d(std::make_unique<QueryDialogImp>(this))
{
    // d is initialised before the body runs, so the form already exists when createLayout receives
    // it.
    createLayout(d->form, QLayout::SetDefaultConstraint, HBoxLayout);
    setType(type);
    setCaption(tr("Query"));
    setOkButton(d->okButton);
    setCancelButton(d->cancelButton);
    setHelpButton(d->helpButton);
    setSaveAndRestoreGeometryFlag(false);
    d->rightButton->hide();
    // The dialog takes the form's starting size of 400 by 177.
    resize(d->form->size());
}

QueryDialog::~QueryDialog()
{
    // Clears the slot right away when the shared dialog is the one being destroyed.
    if (sharedInstance == this)
        sharedInstance = nullptr;
}

void QueryDialog::setType(Type type)
{
    d->type = type;
    d->lineEdit->setVisible(type == LineEdit);
    d->comboBox->setVisible(type != LineEdit);
}

QueryDialog::Type QueryDialog::getType() const
{
    return d->type;
}

QString QueryDialog::getAnswer() const
{
    return d->answer;
}

// Both widgets receive the text, so it shows whichever type is set later; the combo box gains an
// entry when the text is new.
void QueryDialog::setAnswer(const QString &answer)
{
    d->answer = answer;
    d->lineEdit->setText(answer);
    d->selectInComboBox(answer);
}

// The list is replaced, and then a non-empty answer is selected again, appended if the new list
// lacks it.
void QueryDialog::setPossibleAnswers(const QStringList &answers)
{
    d->comboBox->clear();
    d->comboBox->addItems(answers);
    if (!d->answer.isEmpty())
        d->selectInComboBox(d->answer);
}

QStringList QueryDialog::getPossibleAnswers() const
{
    QStringList answers;
    for (int index = 0; index < d->comboBox->count(); ++index)
        answers.append(d->comboBox->itemText(index));
    return answers;
}

void QueryDialog::setTopLabelText(const QString &text)
{
    d->topLabel->setText(text);
}

QString QueryDialog::getTopLabelText() const
{
    return d->topLabel->text();
}

void QueryDialog::setTopLabelVisibility(bool visible)
{
    d->topLabel->setVisible(visible);
}

bool QueryDialog::isTopLabelVisible() const
{
    // isVisibleTo(form) reflects the label's own setting even while the dialog is hidden, where
    // isVisible would return false.
    return d->topLabel->isVisibleTo(d->form);
}

void QueryDialog::setLeftLabelText(const QString &text)
{
    d->leftLabel->setText(text);
}

QString QueryDialog::getLeftLabelText() const
{
    return d->leftLabel->text();
}

void QueryDialog::setLeftLabelVisibility(bool visible)
{
    d->leftLabel->setVisible(visible);
}

bool QueryDialog::isLeftLabelVisible() const
{
    return d->leftLabel->isVisibleTo(d->form);
}

QToolButton *QueryDialog::getRightButton() const
{
    return d->rightButton;
}

QLineEdit *QueryDialog::getLineEdit() const
{
    return d->lineEdit;
}

QComboBox *QueryDialog::getComboBox() const
{
    return d->comboBox;
}

QWidget *QueryDialog::getImpWidget() const
{
    return d->form;
}

QueryDialog *QueryDialog::setInstance(QueryDialog *dialog)
{
    // Returns the dialog kept before, which may be null; the slot does not own either dialog.
    QueryDialog *previous = sharedInstance;
    sharedInstance = dialog;
    return previous;
}

QueryDialog *QueryDialog::getInstance()
{
    return sharedInstance;
}

void QueryDialog::accept()
{
    // Read before Dialog::accept runs, so getAnswer already holds the answer when the dialog
    // finishes.
    d->answer = d->type != LineEdit ? d->comboBox->currentText() : d->lineEdit->text();
    Dialog::accept();
}

} // namespace Tarn
} // namespace Gui
