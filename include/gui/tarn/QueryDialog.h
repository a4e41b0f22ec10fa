#ifndef GUI_TARN_QUERYDIALOG_H
#define GUI_TARN_QUERYDIALOG_H

#include <gui/tarn/Dialog.h>

#include <QtCore/QStringList>

#include <memory>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace Gui {
namespace Tarn {

/**
 * Asks for one text answer, typed in a line edit or picked (or typed) in a
 * combo box.
 *
 * @code
 * Gui::Tarn::QueryDialog dialog(Gui::Tarn::QueryDialog::ComboBox, window);
 * dialog.setTopLabelText(tr("Which configuration?"));
 * dialog.setPossibleAnswers({"Debug", "Release"});
 * dialog.setAnswer(lastConfiguration);
 * if (Gui::Tarn::ModalDriver::exec(&dialog) == QDialog::Accepted)
 *     lastConfiguration = dialog.getAnswer();
 * @endcode
 *
 * The "..." button at the right of the answer is hidden; a client may show it
 * and connect it, for example to browse for a file.
 */
class GUI_TARN_EXPORT QueryDialog : public Dialog
{
    Q_OBJECT

public:
    enum Type { LineEdit = 0, ComboBox = 1 };
    Q_ENUM(Type)

    explicit QueryDialog(Type type = LineEdit, QWidget *parent = nullptr,
        Settings *settings = nullptr, const char *name = nullptr, bool modal = false,
        Qt::WindowFlags flags = {});
    ~QueryDialog() override;

    void setType(Type type);
    Type getType() const;

    /** The accepted or set answer; empty before. */
    QString getAnswer() const;
    /** Puts @p answer in the line edit and selects it in the combo box, adding it
     * when absent. */
    void setAnswer(const QString &answer);
    /** Fills the combo box; a set answer stays selected. */
    void setPossibleAnswers(const QStringList &answers);
    QStringList getPossibleAnswers() const;

    void setTopLabelText(const QString &text);
    QString getTopLabelText() const;
    void setTopLabelVisibility(bool visible);
    bool isTopLabelVisible() const;
    void setLeftLabelText(const QString &text);
    QString getLeftLabelText() const;
    void setLeftLabelVisibility(bool visible);
    bool isLeftLabelVisible() const;

    QToolButton *getRightButton() const;
    QLineEdit *getLineEdit() const;
    QComboBox *getComboBox() const;
    QWidget *getImpWidget() const;

    /** Makes @p dialog the shared instance; returns the previous one. */
    static QueryDialog *setInstance(QueryDialog *dialog);
    /** The shared instance; null once it is destroyed. */
    static QueryDialog *getInstance();

public Q_SLOTS:
    /** Takes the answer from the visible field, then closes. */
    void accept() override;

private:
    std::unique_ptr<class QueryDialogImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
