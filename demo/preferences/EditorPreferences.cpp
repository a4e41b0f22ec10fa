/*
 * Adds an "Editor" item, with "Font" and "Tabs" below it, to a Preferences sheet whenever the
 * application asks for property items. Both child items name the same createPage slot, which tells
 * them apart by internal name and builds the matching page. Each page fills itself from
 * EditorSettings::load() on Activate. On Apply it loads the settings again, changes only its own
 * field and passes the whole set to applyEditorSettings, which stores it and applies it to the
 * open documents. Only the Tabs page answers Validate, because its field is free text.
 */
#include "EditorPreferences.h"
#include "../documents/EditorSettings.h"

#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/PropItem.h>
#include <gui/tarn/PropSheet.h>
#include <gui/tarn/PropSheetEvent.h>

#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

#include <cstdio>

namespace {

// These internal names are given to the items in onDataRequested and compared in createPage; they
// are what links an item to its page.
const char fontItem[] = "editor-font";
const char tabsItem[] = "editor-tabs";

/** Stores and applies @p values, and with TARN_DEMO_REPORT says so for the smoke test. */
void applyEditorSettings(const EditorSettings::Values &values)
{
    // The values are stored before they are applied. The count of documents they were applied to
    // is only printed.
    EditorSettings::store(values);
    const int documents = EditorSettings::applyToOpenDocuments(values);
    if (!qEnvironmentVariableIsSet("TARN_DEMO_REPORT"))
        return;
    std::printf("editor: font=%s,%d tab-width=%d documents=%d\n", qPrintable(values.font.family()),
        values.font.pointSize(), values.tabWidth, documents);
    std::fflush(stdout);
}

/** The font of the text documents. */
class FontPage : public QWidget
{
    Q_OBJECT

public:
    // The spin box limits sizes to 6 through 72, and a change to either the family or the size
    // redraws the sample in the chosen font.
    explicit FontPage(QWidget *parent)
        : QWidget(parent)
        , m_family(new QFontComboBox(this))
        , m_size(new QSpinBox(this))
        , m_sample(new QLabel(tr("The quick brown fox\tjumps over the lazy dog"), this))
    {
        m_family->setObjectName(QStringLiteral("fontFamily"));
        m_size->setObjectName(QStringLiteral("fontSize"));
        m_size->setRange(6, 72);
        m_sample->setFrameShape(QFrame::StyledPanel);
        m_sample->setMinimumHeight(60);
        auto *layout = new QFormLayout(this);
        layout->addRow(tr("&Font:"), m_family);
        layout->addRow(tr("&Size:"), m_size);
        layout->addRow(tr("Sample:"), m_sample);
        connect(m_family, &QFontComboBox::currentFontChanged, this, &FontPage::showSample);
        connect(m_size, &QSpinBox::valueChanged, this, &FontPage::showSample);
    }

protected:
    void customEvent(QEvent *event) override
    {
        switch (static_cast<Gui::Tarn::PropSheetEvent *>(event)->getPseType()) {
        case Gui::Tarn::PropSheetEvent::Activate: {
            const QFont font = EditorSettings::load().font;
            m_family->setCurrentFont(font);
            // QFont::pointSize() returns -1 for a font set in pixels; 10 is shown in that case.
            m_size->setValue(font.pointSize() > 0 ? font.pointSize() : 10);
            break;
        }
        case Gui::Tarn::PropSheetEvent::Apply: {
            // Loading again at Apply, instead of keeping the Activate values, keeps a tab width
            // that the Tabs page stored meanwhile.
            EditorSettings::Values values = EditorSettings::load();
            values.font = chosenFont();
            applyEditorSettings(values);
            break;
        }
        default:
            break;
        }
    }

private:
    QFont chosenFont() const
    {
        QFont font = m_family->currentFont();
        font.setPointSize(m_size->value());
        return font;
    }

    void showSample() { m_sample->setFont(chosenFont()); }

    QFontComboBox *m_family;
    QSpinBox *m_size;
    QLabel *m_sample;
};

/** The tab width of the text documents, in spaces. */
class TabsPage : public QWidget
{
    Q_OBJECT

public:
    // A line edit, not a spin box, so text that is out of range or not a number can reach Validate
    // and be reported.
    explicit TabsPage(QWidget *parent)
        : QWidget(parent)
        , m_width(new QLineEdit(this))
    {
        m_width->setObjectName(QStringLiteral("tabWidth"));
        auto *layout = new QFormLayout(this);
        layout->addRow(tr("&Tab width:"), m_width);
        auto *hint = new QLabel(tr("Spaces per tab, from %1 to %2.")
                                    .arg(EditorSettings::minimumTabWidth)
                                    .arg(EditorSettings::maximumTabWidth),
            this);
        hint->setWordWrap(true);
        layout->addRow(hint);
    }

protected:
    void customEvent(QEvent *event) override
    {
        auto *sheetEvent = static_cast<Gui::Tarn::PropSheetEvent *>(event);
        switch (sheetEvent->getPseType()) {
        case Gui::Tarn::PropSheetEvent::Activate:
            m_width->setText(QString::number(EditorSettings::load().tabWidth));
            break;
        case Gui::Tarn::PropSheetEvent::Validate:
            // Only a width of 0 from chosenWidth, meaning text that is not a number or is out of
            // range such as "abc", gives the sheet an error naming the typed text.
            if (chosenWidth() == 0 && sheetEvent->getPropSheet())
                sheetEvent->getPropSheet()->setPropPageValidationError(
                    tr("The tab width must be a whole number from %1 to %2, not \"%3\".")
                        .arg(EditorSettings::minimumTabWidth)
                        .arg(EditorSettings::maximumTabWidth)
                        .arg(m_width->text()));
            break;
        case Gui::Tarn::PropSheetEvent::Apply: {
            EditorSettings::Values values = EditorSettings::load();
            values.tabWidth = chosenWidth();
            // Apply skips a width of 0 as well, so text that failed validation is never stored.
            if (values.tabWidth > 0)
                applyEditorSettings(values);
            break;
        }
        default:
            break;
        }
    }

private:
    /** The width typed in, or 0 when it is not one. */
    int chosenWidth() const
    {
        bool isNumber = false;
        // The text is trimmed, so " 8 " reads as 8, while "8.5" fails toInt and gives 0. A number
        // outside minimumTabWidth to maximumTabWidth also gives 0.
        const int width = m_width->text().trimmed().toInt(&isNumber);
        return isNumber && width >= EditorSettings::minimumTabWidth
                && width <= EditorSettings::maximumTabWidth
            ? width
            : 0;
    }

    QLineEdit *m_width;
};

} // namespace

EditorPreferences::EditorPreferences(QObject *parent)
    : QObject(parent)
{
    // Direct connection, so the items are on the sheet before the emit returns.
    if (Gui::Tarn::ApplicationBase *application = Gui::Tarn::ApplicationBase::getInstance())
        connect(application, &Gui::Tarn::ApplicationBase::dataRequested, this,
            &EditorPreferences::onDataRequested, Qt::DirectConnection);
}

void EditorPreferences::onDataRequested(Gui::Tarn::DataCollector &request)
{
    Gui::Tarn::PropSheet *sheet = request.getPropSheet();
    // Nothing is added unless property items are wanted and a sheet is given.
    if (!request.wantsPropItemData() || !sheet)
        return;
    const char *creatorSlot = SLOT(createPage(QWidget *, Gui::Tarn::PropItem *));
    // The "Editor" item has no creator slot, so it has no page of its own; it only groups the two
    // pages below it.
    auto *editor = new Gui::Tarn::PropItem(tr("Editor"), tr("Editor"),
        tr("Choose the font and the tab width of the text documents."), "editor");
    sheet->addItem(editor, false, Gui::Tarn::PropSheet::Expanded);
    sheet->addItem(editor,
        new Gui::Tarn::PropItem(tr("Font"), tr("Font"), QString(), this, creatorSlot, fontItem),
        true);
    sheet->addItem(editor,
        new Gui::Tarn::PropItem(tr("Tabs"), tr("Tabs"), QString(), this, creatorSlot, tabsItem));
}

void EditorPreferences::createPage(QWidget *parent, Gui::Tarn::PropItem *item)
{
    // An item with any other internal name gets no page.
    if (item->getInternalName() == QLatin1String(fontItem))
        item->setCachedPropPage(new FontPage(parent));
    else if (item->getInternalName() == QLatin1String(tabsItem))
        item->setCachedPropPage(new TabsPage(parent));
}

#include "EditorPreferences.moc"
