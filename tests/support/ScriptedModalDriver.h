#ifndef TARN_TEST_SCRIPTEDMODALDRIVER_H
#define TARN_TEST_SCRIPTEDMODALDRIVER_H

#include <gui/tarn/ModalDriver.h>

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QQueue>

#include <functional>

namespace Tarn::Test {

/**
 * Answers the library's modal questions from a script, so that no test ever waits
 * in exec(). It installs itself on construction and uninstalls itself on destruction.
 *
 * A question without a scripted answer is recorded as unanswered and cancelled
 * (or rejected); tests check unansweredCount().
 *
 * @code
 * ScriptedModalDriver modal;
 * modal.answerNextMessageBox(QMessageBox::Yes);
 * window.close();
 * QCOMPARE(modal.interactions().size(), 1);
 * @endcode
 */
class ScriptedModalDriver : public Gui::Tarn::ModalDriver
{
public:
    enum class Kind { Dialog, MessageBox, FileDialog, ColorDialog };

    struct Interaction
    {
        Kind kind = Kind::Dialog;
        QString className; ///< the dialog's class, for Kind::Dialog
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        Qt::TextFormat textFormat = Qt::AutoText; ///< for Kind::MessageBox
        QString directory; ///< the starting path, for Kind::FileDialog
        QString filter; ///< for Kind::FileDialog
        QString defaultSuffix; ///< for Kind::FileDialog
        QString selectedFilter; ///< the filter preselected, for Kind::FileDialog
        QColor initialColor; ///< for Kind::ColorDialog
        QPointer<QWidget> parent; ///< the dialog's parent, for Kind::ColorDialog
        bool answered = false;
    };

    using DialogAnswer = std::function<int(QDialog *)>;

    ScriptedModalDriver();
    ~ScriptedModalDriver() override;

    void answerNextMessageBox(QMessageBox::StandardButton button);
    void answerNextDialog(int resultCode);
    /** The function may fill in the dialog before it returns the result code. */
    void answerNextDialog(DialogAnswer answer);
    void answerNextFileDialog(const QStringList &files, const QString &selectedFilter = QString());
    /** An invalid colour answers as a cancelled colour dialog. */
    void answerNextColorDialog(const QColor &color);
    /** Answers every message box with @p button, after the scripted answers run out. */
    void answerAllMessageBoxes(QMessageBox::StandardButton button);

    const QList<Interaction> &interactions() const { return m_interactions; }
    int unansweredCount() const;
    void clear();

    int execDialog(QDialog *dialog) override;
    QMessageBox::StandardButton messageBox(const MessageBoxRequest &request) override;
    FileDialogAnswer fileDialog(const FileDialogRequest &request) override;
    QColor colorDialog(const ColorDialogRequest &request) override;

private:
    QList<Interaction> m_interactions;
    QQueue<QMessageBox::StandardButton> m_messageBoxAnswers;
    QQueue<DialogAnswer> m_dialogAnswers;
    QQueue<FileDialogAnswer> m_fileDialogAnswers;
    QQueue<QColor> m_colorDialogAnswers;
    QMessageBox::StandardButton m_everyMessageBox = QMessageBox::NoButton;
    Gui::Tarn::ModalDriver *m_previous = nullptr;
};

} // namespace Tarn::Test

#endif
