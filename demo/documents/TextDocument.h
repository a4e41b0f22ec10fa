#ifndef TARN_DEMO_TEXTDOCUMENT_H
#define TARN_DEMO_TEXTDOCUMENT_H

#include <gui/tarn/IPrintableView.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>

class FindableTextView;
class QPlainTextEdit;
class QTextDocument;

/** A plain-text document: the text and the file it is kept in. */
class TextModel : public Gui::Tarn::Model
{
    Q_OBJECT

public:
    explicit TextModel(QObject *parent);

    QTextDocument *document() const;

    // The text is all there is: it makes the recovery copy, in UTF-8.
    bool supportsRecovery() const override;
    bool writeRecoveryData(QIODevice &device) const override;
    bool readRecoveryData(QIODevice &device) override;

public Q_SLOTS:
    bool openFile(QString fileName) override;
    bool saveFile(QString fileName) override;

protected:
    void onSaveFileAsDataRequested(Gui::Tarn::DataCollector &dataCollector) override;

private:
    QTextDocument *m_document;
};

/**
 * A document window of a text model. It claims the edit and file commands while
 * it holds the focus, names the demo plug-in's slot that re-creates it when the
 * window layout is restored, and prints its text as a numbered listing.
 */
class TextSubWindow : public Gui::Tarn::MdiSubWindow, public Gui::Tarn::IPrintableView
{
    Q_OBJECT
    Q_INTERFACES(Gui::Tarn::IPrintableView)

public:
    TextSubWindow(QMdiArea *area, TextModel *model);

    /** Opens a new text document in @p area. */
    static TextSubWindow *create(QMdiArea *area);

    int getPrintPageCount(QPrinter *printer) override;
    void printPage(int pageIndex, QPainter *painter, QPrinter *printer) override;

public Q_SLOTS:
    /** Another window on this window's text (Window > New Window). */
    void openAnotherWindow();

protected:
    void updateActions(bool isActive) override;
    void saveExtraState(QDomDocument &document, QDomElement &element) const override;
    void restoreExtraState(const QDomElement &element) override;
    void getSlotToRecreate(const Gui::Tarn::CPlugin *&plugin, const char *&slot) const override;

private:
    QStringList lines() const;
    QString printTitle() const;

    QPlainTextEdit *m_editor;
    FindableTextView *m_findable;
};

#endif
