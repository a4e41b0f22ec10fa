/*
 * Shows a bar for a document whose file changed or vanished on disk, offering the choices that
 * fit. It follows the document's DocumentFileState: pendingChanged and the model's
 * modificationChanged both call refresh, which hides the bar when nothing is pending, or else
 * builds it on first need, words the message and shows only the matching buttons. Ignore and Keep
 * Mine resolve at once; Reload, Save and Save As resolve only when their action succeeds. resolve
 * clears the pending state, which hides the bar again through refresh.
 */
#include "DocumentFileState_p.h"
#include "ExternalChangeBar_p.h"

#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/Model.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace Gui {
namespace Tarn {

namespace {

QPushButton *makeButton(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Typing goes on in the view: the bar never takes the keyboard by itself.
    button->setFocusPolicy(Qt::ClickFocus);
    // Nor does a bar button ever become the default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

ExternalChangeBar::ExternalChangeBar(Model *model, QWidget *parent)
    : QFrame(parent)
    , m_model(model)
    , m_state(DocumentFileState::ensure(model))
{
    setObjectName(QStringLiteral("external-change-bar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    // Hidden until refresh finds something pending; the widgets themselves wait for build.
    hide();
    if (m_state)
        connect(
            m_state.data(), &DocumentFileState::pendingChanged, this, &ExternalChangeBar::refresh);
    if (m_model)
        connect(m_model.data(), &Model::modificationChanged, this, &ExternalChangeBar::refresh);
}

void ExternalChangeBar::build()
{
    // Builds only once: m_message marks that the widgets exist.
    if (m_message)
        return;
    // Tooltip colours make the bar stand out from the window around it.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    // File names come from outside: never markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_reload = makeButton(tr("&Reload"), "reload", this);
    m_ignore = makeButton(tr("&Ignore"), "ignore", this);
    m_keepMine = makeButton(tr("&Keep Mine"), "keep-mine", this);
    m_saveAs = makeButton(tr("Save &As..."), "save-as", this);
    m_save = makeButton(tr("&Save"), "save", this);
    // The box shows and changes the application-wide setting, not anything of this document.
    m_alwaysReload = new QCheckBox(tr("Always reload unmodified documents"), this);
    m_alwaysReload->setObjectName(QStringLiteral("always-reload"));
    m_alwaysReload->setFocusPolicy(Qt::ClickFocus);

    // The message on a line of its own: a narrow window must not squeeze it.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(3);
    layout->addWidget(m_message);
    auto *choices = new QHBoxLayout;
    choices->addWidget(m_alwaysReload);
    choices->addStretch(1);
    choices->addWidget(m_reload);
    choices->addWidget(m_keepMine);
    choices->addWidget(m_saveAs);
    choices->addWidget(m_save);
    choices->addWidget(m_ignore);
    layout->addLayout(choices);

    connect(m_reload, &QPushButton::clicked, this, &ExternalChangeBar::reload);
    connect(m_ignore, &QPushButton::clicked, this, &ExternalChangeBar::ignore);
    // Keep Mine does the same as Ignore: both keep the document as it is and clear the pending
    // state.
    connect(m_keepMine, &QPushButton::clicked, this, &ExternalChangeBar::ignore);
    connect(m_saveAs, &QPushButton::clicked, this, &ExternalChangeBar::saveAs);
    connect(m_save, &QPushButton::clicked, this, &ExternalChangeBar::save);
    connect(m_alwaysReload, &QCheckBox::toggled, this,
        [](bool always) { DocumentFileState::setAlwaysReloadUnmodified(always); });
}

void ExternalChangeBar::refresh()
{
    // A missing state or model counts as nothing pending, so the bar just hides.
    const DocumentFileState::Pending pending =
        m_state && m_model ? m_state->pending() : DocumentFileState::Pending::None;
    if (pending == DocumentFileState::Pending::None) {
        hide();
        return;
    }
    build();
    const bool modified = m_model->isModified();
    const bool removed = pending == DocumentFileState::Pending::Removed;
    const QString file = m_model->getFileName();
    if (removed)
        m_message->setText(tr("%1 has been deleted or moved away. The document keeps its "
                              "contents; Save writes the file back.")
                               .arg(file));
    else if (modified)
        m_message->setText(
            tr("%1 has been changed on disk by another program, and you have unsaved changes.")
                .arg(file));
    else
        m_message->setText(tr("%1 has been changed on disk by another program.").arg(file));

    // Removed: Save and Ignore. Changed and unmodified: Reload, Ignore and the always-reload box.
    // Changed with unsaved edits: Reload, Keep Mine and Save As.
    m_reload->setVisible(!removed);
    m_ignore->setVisible(removed || !modified);
    m_alwaysReload->setVisible(!removed && !modified);
    m_keepMine->setVisible(!removed && modified);
    m_saveAs->setVisible(!removed && modified);
    m_save->setVisible(removed);
    {
        // Blocked so that showing the stored setting does not write it back through toggled.
        const QSignalBlocker quiet(m_alwaysReload);
        m_alwaysReload->setChecked(DocumentFileState::alwaysReloadUnmodified());
    }
    show();
}

void ExternalChangeBar::reload()
{
    if (!m_model)
        return;
    // Discarding edits needs a confirmation; an unmodified document reloads straight away.
    if (m_model->isModified()) {
        ModalDriver::MessageBoxRequest request;
        request.icon = QMessageBox::Question;
        request.parent = window();
        request.title = QCoreApplication::applicationName();
        request.text =
            tr("Reload %1 from disk and discard your changes?").arg(m_model->getFileName());
        request.textFormat = Qt::PlainText;
        request.buttons = QMessageBox::Yes | QMessageBox::Cancel;
        request.defaultButton = QMessageBox::Cancel;
        request.buttonTexts.insert(QMessageBox::Yes, tr("&Discard and Reload"));
        // m_model is checked again because it may have gone while the question was open.
        if (ModalDriver::current()->messageBox(request) != QMessageBox::Yes || !m_model)
            return;
    }
    // On failure the change stays pending and the bar stays up, after a warning.
    if (m_model->reloadFile()) {
        if (m_state)
            m_state->resolve();
        return;
    }
    if (!m_model)
        return;
    ModalDriver::MessageBoxRequest failure;
    failure.icon = QMessageBox::Warning;
    failure.parent = window();
    failure.title = QCoreApplication::applicationName();
    failure.text = tr("%1 could not be reloaded.").arg(m_model->getFileName());
    failure.textFormat = Qt::PlainText;
    ModalDriver::current()->messageBox(failure);
}

void ExternalChangeBar::ignore()
{
    if (m_state)
        m_state->resolve();
}

void ExternalChangeBar::saveAs()
{
    // resolve runs only when the save action returns true; otherwise the bar stays as it was.
    if (m_model && m_model->onFileSaveAsAction() && m_state)
        m_state->resolve();
}

void ExternalChangeBar::save()
{
    if (m_model && m_model->onFileSaveAction() && m_state)
        m_state->resolve();
}

} // namespace Tarn
} // namespace Gui
