/*
 * Connects the library's find-in-files manager and results tool windows to the demo window.
 * install sets the manager's file filters and fills each search's input from the stored settings
 * and the active editor. It also wires every results dock that exists at that moment and adds F4
 * shortcuts to the shared next and previous actions. wire lets a dock make copies of itself and,
 * once its hits view exists, routes each shown hit to showHit, which opens the file and selects
 * the hit's line. With TARN_DEMO_REPORT set, finished runs and shown hits are printed and flushed
 * at once so a reading process sees them.
 */
#include "FindInFilesDemo.h"
#include "../DemoWindow.h"

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/FifHitsView.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifManager.h>
#include <gui/tarn/FifResultsDockWidget.h>
#include <gui/tarn/FifSettings.h>
#include <gui/tarn/ShowNextFifHitAction.h>
#include <gui/tarn/ShowPreviousFifHitAction.h>
#include <gui/tarn/StopFifJobAction.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QTextBlock>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStatusBar>

#include <cstdio>
#include <memory>

namespace FindInFilesDemo {

namespace {

// The variable is read on every call, not once at start-up.
bool reporting()
{
    return qEnvironmentVariableIsSet("TARN_DEMO_REPORT");
}

/** The editor of the active text document, if any. */
QPlainTextEdit *activeEditor(DemoWindow *window)
{
    // A null at any step gives a null editor: no area, no current sub-window, or a sub-window with
    // no QPlainTextEdit inside.
    Gui::Tarn::CentralMdiArea *area = window->getCentralMdiArea();
    QMdiSubWindow *document = area ? area->currentSubWindow() : nullptr;
    return document ? document->findChild<QPlainTextEdit *>() : nullptr;
}

/** Opens the file of @p hit as a text document and selects the hit's line. */
void showHit(DemoWindow *window, const Gui::Tarn::FifHit &hit)
{
    const QString file = hit.getCanonicalFilePath();
    // An empty canonical path and a failed open are handled alike: the status bar names the hit's
    // file as stored, in native separators, for five seconds, and nothing is selected.
    if (file.isEmpty() || !window->openTextDocument(file)) {
        window->statusBar()->showMessage(
            QCoreApplication::translate("FindInFilesDemo", "%1 cannot be opened")
                .arg(QDir::toNativeSeparators(hit.file)),
            5000);
        return;
    }
    // The editor is looked up after opening, through the current sub-window; if there is none, the
    // file stays open with nothing selected.
    QPlainTextEdit *editor = activeEditor(window);
    if (!editor)
        return;
    const QTextBlock line = editor->document()->findBlockByNumber(int(hit.line) - 1);
    QTextCursor cursor(line);
    // Moving to the block's end while keeping the anchor selects the whole line without its line
    // break.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    editor->centerCursor();
    editor->setFocus();
    if (reporting()) {
        // Only the file name is printed, so the report reads the same wherever the samples are
        // installed.
        std::printf("fif-show-hit file=%s line=%lld selected=%s\n",
            qPrintable(QFileInfo(file).fileName()), static_cast<long long>(hit.line),
            qPrintable(cursor.selectedText()));
        std::fflush(stdout);
    }
}

void reportRuns(Gui::Tarn::FifResultsDockWidget *dock)
{
    // The job is taken now; a dock whose view has no job yet gets no run reports.
    Gui::Tarn::FifJob *job = dock->getFifHitsView()->getJob();
    if (!reporting() || !job)
        return;
    // The dock is the context object, so the lambda runs in the dock's thread. By the time it
    // runs, the job may have been started again, and the isRunning check skips that stale notice.
    QObject::connect(job, &QThread::finished, dock, [dock, job] {
        if (job->isRunning())
            return;
        // The dock's top-left corner in screen coordinates together with its size.
        const QRect area(dock->mapToGlobal(QPoint(0, 0)), dock->size());
        std::printf("fif-finished dock=%s hits=%d files=%d read=%d geometry=%d,%d,%d,%d\n",
            qPrintable(dock->objectName()), job->getLineHitCount(), job->getFileHitCount(),
            job->getReadFileCount(), area.x(), area.y(), area.width(), area.height());
        std::fflush(stdout);
    });
}

// Declared ahead because wire and createCopy call each other: a copy is wired, so it can make
// copies too.
void wire(DemoWindow *window, Gui::Tarn::FifResultsDockWidget *dock);

/** A second results tool window beside @p source, with a job of its own. */
void createCopy(DemoWindow *window, Gui::Tarn::DockWidget *source)
{
    Gui::Tarn::FifManager *manager = window->getFifManager();
    auto *copy = new Gui::Tarn::FifResultsDockWidget(window);
    // The job index passed is the number of jobs the manager holds before the call.
    copy->getFifHitsView()->setJob(manager->getJob(manager->getJobCount()));
    // Copies get close-and-destroy on top of their other features.
    copy->setExtendedFeatures(
        copy->getExtendedFeatures() | Gui::Tarn::DockWidget::DockWidgetCloseAndDestroyAllowed);
    Gui::Tarn::ActionManager *actions = window->getActionManager();
    // The shared Next, Previous and Stop actions are looked up by name and linked to the copy.
    copy->linkSharedActions(actions->getAction(Gui::Tarn::ShowNextFifHitAction::Name()),
        actions->getAction(Gui::Tarn::ShowPreviousFifHitAction::Name()),
        actions->getAction(Gui::Tarn::StopFifJobAction::Name()));
    // The copy is tabbed with the source only when the source is docked in an area; a null or
    // floating source leaves the copy where it was created.
    if (source && window->dockWidgetArea(source) != Qt::NoDockWidgetArea)
        window->tabifyDockWidget(source, copy);
    // Wiring comes before show(), so the visibility change that show() causes already reaches the
    // one-shot connection that wire makes.
    wire(window, copy);
    copy->show();
    copy->raise();
}

void wirePanel(DemoWindow *window, Gui::Tarn::FifResultsDockWidget *dock)
{
    // The window is the context object, so this connection ends with the window.
    QObject::connect(dock->getFifHitsView(), &Gui::Tarn::FifHitsView::showHit, window,
        [window](const Gui::Tarn::FifHit &hit) { showHit(window, hit); });
    reportRuns(dock);
}

void wire(DemoWindow *window, Gui::Tarn::FifResultsDockWidget *dock)
{
    dock->setExtendedFeatures(
        dock->getExtendedFeatures() | Gui::Tarn::DockWidget::DockWidgetCreateCopyAllowed);
    QObject::connect(dock, &Gui::Tarn::DockWidget::createCopy, window,
        [window](Gui::Tarn::DockWidget *source) { createCopy(window, source); });
    if (qobject_cast<Gui::Tarn::FifHitsView *>(dock->widget())) {
        wirePanel(window, dock);
        return;
    }
    // The library builds the panel of a results window when it is first shown (a
    // search starts, a layout shows it); asking for it here would build it at start.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(
        dock, &QDockWidget::visibilityChanged, window, [window, dock, once](bool visible) {
            // The handle is shared with the lambda itself so that it can disconnect the first time
            // it sees visible=true; a hide before that leaves it waiting.
            if (!visible)
                return;
            QObject::disconnect(*once);
            wirePanel(window, dock);
        });
}

} // namespace

QString sampleFolder()
{
    // The path is resolved from the executable's folder: <install>/bin gives <install>/samples
    // once cleanPath removes the "..".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../samples"));
}

void install(DemoWindow *window)
{
    Gui::Tarn::FifManager *manager = window->getFifManager();
    // Two filter entries: a semicolon-joined list of text and source patterns, and a catch-all
    // "*".
    manager->setFilters({ QStringLiteral("*.txt;*.md;*.cpp;*.h;*.xml"), QStringLiteral("*") });
    // DirectConnection runs the lambda inside the manager's emit, so the input is filled in before
    // the manager reads it. A queued call would come too late, holding a reference that no longer
    // refers to anything.
    QObject::connect(
        manager, &Gui::Tarn::FifManager::getInput, window,
        [window](Gui::Tarn::FifInput &input) {
            auto *application = Gui::Tarn::ApplicationBase::getInstance();
            // The FifSettings object only reads the stored search folder; with no application
            // instance, a null settings pointer is passed.
            const Gui::Tarn::FifSettings names;
            // Until another folder was searched, the sample tree.
            if (names.getWhereString(application ? application->getSettings() : nullptr).isEmpty())
                input.where = QDir::toNativeSeparators(sampleFolder());
            // A word selected in the active document is what to find.
            QPlainTextEdit *editor = activeEditor(window);
            const QString selected = editor ? editor->textCursor().selectedText() : QString();
            // A selection that spans lines contains U+2029 in selectedText, so only a single-line
            // selection replaces the expression; otherwise input.what keeps its value.
            if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
                input.what = selected;
        },
        Qt::DirectConnection);
    // Only docks that exist now are wired here; later copies are wired in createCopy.
    for (auto *dock : window->findChildren<Gui::Tarn::FifResultsDockWidget *>())
        wire(window, dock);
    // F4 and Shift+F4 walk the results too, as in many editors.
    Gui::Tarn::ActionManager *actions = window->getActionManager();
    if (QAction *next = actions->getAction(Gui::Tarn::ShowNextFifHitAction::Name()))
        next->setShortcuts({ next->shortcut(), QKeySequence(Qt::Key_F4) });
    if (QAction *previous = actions->getAction(Gui::Tarn::ShowPreviousFifHitAction::Name()))
        previous->setShortcuts({ previous->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F4) });
}

} // namespace FindInFilesDemo
