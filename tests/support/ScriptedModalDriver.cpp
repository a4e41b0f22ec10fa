/*
 * Stands in for every modal question the library asks, and answers each from queues that a test
 * fills beforehand, one queue per kind of question, taken first in first out. Each call from the
 * library builds an Interaction from the request, takes the next scripted answer if there is one,
 * and appends the Interaction to m_interactions, so tests can inspect what was asked and in what
 * order. A question without an answer gets a warning and a cancelling result: Rejected, Cancel, an
 * empty file answer or an invalid colour. clear() empties the record and every queue.
 */
#include "ScriptedModalDriver.h"

#include <QtCore/QDebug>
#include <QtWidgets/QDialog>
#include <algorithm>

namespace Tarn::Test {

ScriptedModalDriver::ScriptedModalDriver()
{
    // setCurrent's return value is kept, so the destructor can put the earlier driver back.
    m_previous = setCurrent(this);
}

ScriptedModalDriver::~ScriptedModalDriver()
{
    // The earlier driver is put back only while this one is still current, so a driver installed
    // later and still alive is not displaced; the check against this keeps the driver from
    // pointing at itself once destroyed.
    if (current() == this)
        setCurrent(m_previous == this ? nullptr : m_previous);
}

void ScriptedModalDriver::answerNextMessageBox(QMessageBox::StandardButton button)
{
    m_messageBoxAnswers.enqueue(button);
}

void ScriptedModalDriver::answerNextDialog(int resultCode)
{
    // The plain result code is wrapped in a function that ignores the dialog, so both overloads
    // share one queue and keep their relative order.
    m_dialogAnswers.enqueue([resultCode](QDialog *) { return resultCode; });
}

void ScriptedModalDriver::answerNextDialog(DialogAnswer answer)
{
    m_dialogAnswers.enqueue(std::move(answer));
}

void ScriptedModalDriver::answerNextFileDialog(
    const QStringList &files, const QString &selectedFilter)
{
    m_fileDialogAnswers.enqueue({ files, selectedFilter });
}

void ScriptedModalDriver::answerNextColorDialog(const QColor &color)
{
    m_colorDialogAnswers.enqueue(color);
}

void ScriptedModalDriver::answerAllMessageBoxes(QMessageBox::StandardButton button)
{
    // NoButton turns this fallback off, which clear() relies on.
    m_everyMessageBox = button;
}

int ScriptedModalDriver::unansweredCount() const
{
    return int(std::count_if(m_interactions.cbegin(), m_interactions.cend(),
        [](const Interaction &interaction) { return !interaction.answered; }));
}

void ScriptedModalDriver::clear()
{
    m_interactions.clear();
    m_messageBoxAnswers.clear();
    m_dialogAnswers.clear();
    m_fileDialogAnswers.clear();
    m_colorDialogAnswers.clear();
    m_everyMessageBox = QMessageBox::NoButton;
}

int ScriptedModalDriver::execDialog(QDialog *dialog)
{
    Interaction interaction;
    interaction.kind = Kind::Dialog;
    if (dialog) {
        interaction.className = QString::fromLatin1(dialog->metaObject()->className());
        interaction.title = dialog->windowTitle();
    }
    // Rejected is what an unscripted dialog returns; a null dialog is still recorded, with an
    // empty class name and title.
    int result = QDialog::Rejected;
    if (!m_dialogAnswers.isEmpty()) {
        interaction.answered = true;
        result = m_dialogAnswers.dequeue()(dialog);
    } else {
        qWarning() << "unanswered modal dialog" << interaction.className << interaction.title;
    }
    m_interactions.append(interaction);
    return result;
}

QMessageBox::StandardButton ScriptedModalDriver::messageBox(const MessageBoxRequest &request)
{
    Interaction interaction;
    interaction.kind = Kind::MessageBox;
    interaction.title = request.title;
    interaction.text = request.text;
    interaction.icon = request.icon;
    interaction.buttons = request.buttons;
    interaction.textFormat = request.textFormat;
    // Queued answers are taken first; the answerAllMessageBoxes() fallback applies only once the
    // queue is empty, and Cancel only when neither is set.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    if (!m_messageBoxAnswers.isEmpty()) {
        interaction.answered = true;
        answer = m_messageBoxAnswers.dequeue();
    } else if (m_everyMessageBox != QMessageBox::NoButton) {
        interaction.answered = true;
        answer = m_everyMessageBox;
    } else {
        qWarning() << "unanswered message box" << request.title << request.text;
    }
    m_interactions.append(interaction);
    return answer;
}

Gui::Tarn::ModalDriver::FileDialogAnswer ScriptedModalDriver::fileDialog(
    const FileDialogRequest &request)
{
    Interaction interaction;
    interaction.kind = Kind::FileDialog;
    interaction.title = request.caption;
    interaction.directory = request.directory;
    interaction.filter = request.filter;
    interaction.defaultSuffix = request.defaultSuffix;
    interaction.selectedFilter = request.selectedFilter;
    // A default-constructed FileDialogAnswer is the answer for an unscripted file dialog.
    FileDialogAnswer answer;
    if (!m_fileDialogAnswers.isEmpty()) {
        interaction.answered = true;
        answer = m_fileDialogAnswers.dequeue();
    } else {
        qWarning() << "unanswered file dialog" << request.caption;
    }
    m_interactions.append(interaction);
    return answer;
}

QColor ScriptedModalDriver::colorDialog(const ColorDialogRequest &request)
{
    Interaction interaction;
    interaction.kind = Kind::ColorDialog;
    interaction.title = request.title;
    interaction.initialColor = request.initial;
    interaction.parent = request.parent;
    // A default QColor is invalid, which callers read as a cancelled colour dialog.
    QColor answer;
    if (!m_colorDialogAnswers.isEmpty()) {
        interaction.answered = true;
        answer = m_colorDialogAnswers.dequeue();
    } else {
        qWarning() << "unanswered colour dialog" << request.title;
    }
    m_interactions.append(interaction);
    return answer;
}

} // namespace Tarn::Test
