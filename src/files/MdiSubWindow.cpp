#include <gui/tarn/CMdiSubWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>

#include "ExternalChangeBar_p.h"
#include "SubWindowLayoutElement_p.h"
#include "MdiSubWindowTab_p.h"
#include "core/ApplicationServices_p.h"
#include "core/NearestAncestor_p.h"
#include "core/SubWindows_p.h"
#include "platform/ComponentInterface_p.h"
#include "platform/InstallationTree_p.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtXml/QDomDocument>

#include <cmath>

namespace Gui {
namespace Tarn {

namespace {

const char modifiedPlaceholder[] = "[*]";

} // namespace

class MdiSubWindowImp
{
public:
    QPointer<Model> model;
    QString creatorName;
};

namespace {

/** The tabs that serve an area, while both live. */
struct AreaTabs
{
    QPointer<QMdiArea> area;
    QPointer<QObject> lifetime;
    MdiSubWindowTab *tab = nullptr;
};

QHash<const QMdiArea *, AreaTabs> &servedAreas()
{
    static QHash<const QMdiArea *, AreaTabs> areas;
    return areas;
}

} // namespace

void MdiSubWindowTab::serve(QMdiArea *area, QObject *lifetime, MdiSubWindowTab *tab)
{
    if (!area)
        return;
    if (tab && lifetime)
        servedAreas().insert(area, AreaTabs { area, lifetime, tab });
    else
        servedAreas().remove(area);
}

MdiSubWindowTab *MdiSubWindowTab::of(const QMdiSubWindow *window)
{
    const QMdiArea *area = window ? window->mdiArea() : nullptr;
    const auto found = area ? servedAreas().constFind(area) : servedAreas().constEnd();
    // An area gone unannounced may leave its address to a new one.
    if (found == servedAreas().constEnd() || found->area != area || !found->lifetime)
        return nullptr;
    return found->tab;
}

namespace {

/** The tab shows the file name as its tool tip: the tab bar hears of a change and asks. */
void announceTabToolTipChange(QWidget *subWindow)
{
    QEvent toolTipChange(QEvent::ToolTipChange);
    QCoreApplication::sendEvent(subWindow, &toolTipChange);
}

QHash<QString, MdiSubWindow::Creator> &registeredCreators()
{
    static QHash<QString, MdiSubWindow::Creator> creators;
    return creators;
}

} // namespace

MdiSubWindow::MdiSubWindow(QMdiArea *area, Model *model)
    : QMdiSubWindow()
    , d(std::make_unique<MdiSubWindowImp>())
{
    d->model = model;
    const bool dontMaximize = area && area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    if (area)
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(100, 100);
    // Above the view the host sets later: the toolkit's sub-window lays its one
    // widget out in a box that takes ours as well.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()); box && model)
        box->insertWidget(0, new ExternalChangeBar(model, this));
    if (QWidget *active = QApplication::activeWindow())
        setWindowIcon(active->windowIcon());
    // The caption is complete once the model registers this window; giving its
    // title now spares the tab a second layout of every tab.
    if (model)
        setWindowTitle(model->getTitle() + QLatin1String(modifiedPlaceholder));
    if (area) {
        area->addSubWindow(this);
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, dontMaximize);
    }
    show();
    if (area) {
        activateSubWindowShown(area, this);
        if (MdiSubWindowTab *tab = MdiSubWindowTab::of(this))
            tab->notifyWhenVisible(this, "1onSubWindowStabilized()");
    }
    connectToModelSignals(model);
}

MdiSubWindow::~MdiSubWindow()
{
    // The model hears of our end through destroyed(), which QWidget emits after
    // this destructor has run: its signals must not reach the half-destroyed window.
    if (d->model)
        disconnect(d->model, nullptr, this, nullptr);
}

Model *MdiSubWindow::getModel() const
{
    return d->model;
}

QMdiArea *MdiSubWindow::getMdiArea() const
{
    return mdiArea();
}

QString MdiSubWindow::getHelpTopics() const
{
    return QString();
}

void MdiSubWindow::connectToModelSignals(Model *model)
{
    if (!model)
        return;
    connect(model, &Model::titleChanged, this, &MdiSubWindow::onModelTitleChanged);
    connect(
        model, &Model::mdiSubWindowCountChanged, this, &MdiSubWindow::onMdiSubWindowCountChanged);
    connect(model, &Model::modificationChanged, this, &QWidget::setWindowModified);
    connect(model, &Model::modificationChanged, this, &MdiSubWindow::onModelModificationChanged);
    // Saved elsewhere under the same name, the title stays and only the tool tip changes.
    connect(model, &Model::fileNameChanged, this, [this] { announceTabToolTipChange(this); });
}

void MdiSubWindow::onMdiSubWindowCountChanged()
{
    if (d->model)
        onModelTitleChanged(d->model->getTitle());
}

void MdiSubWindow::onModelTitleChanged(QString title)
{
    QString caption = title;
    if (d->model) {
        const QList<MdiSubWindow *> windows = d->model->getMdiSubWindows();
        const qsizetype position = windows.indexOf(this);
        if (windows.size() > 1 && position >= 0)
            caption += QLatin1Char(':') + QString::number(position + 1);
    }
    caption += QLatin1String(modifiedPlaceholder);
    setWindowTitle(caption);
    announceTabToolTipChange(this);
}

void MdiSubWindow::onModelModificationChanged(bool)
{
    requestActionUpdate();
}

void MdiSubWindow::requestActionUpdate()
{
    ApplicationServices::instance()->updateActions(this);
}

void MdiSubWindow::onSubWindowStabilized()
{
    if (mdiArea() && mdiArea()->activeSubWindow() == this)
        updateActions(true);
}

void MdiSubWindow::updateActions(bool)
{
}

QString MdiSubWindow::getTabToolTip() const
{
    return d->model ? d->model->getNonEmptyFileName() : QString();
}

void MdiSubWindow::setTabFlashing(bool isFlashing)
{
    // Without end while on; off leaves the tab as it is, not highlighted.
    setTabFlashCount(isFlashing ? -1 : 0, false);
}

void MdiSubWindow::setTabFlashCount(int count, bool thenHighlight)
{
    if (MdiSubWindowTab *tab = MdiSubWindowTab::of(this))
        tab->setTabFlashCount(this, count, thenHighlight);
}

bool MdiSubWindow::isTabFlashing() const
{
    const MdiSubWindowTab *tab = MdiSubWindowTab::of(this);
    return tab && tab->isTabFlashing(this);
}

bool MdiSubWindow::isTabHighlighted() const
{
    const MdiSubWindowTab *tab = MdiSubWindowTab::of(this);
    return tab && tab->isTabHighlighted(this);
}

void MdiSubWindow::setTabHighlighted(bool isHighlighted)
{
    if (MdiSubWindowTab *tab = MdiSubWindowTab::of(this))
        tab->setTabHighlighted(this, isHighlighted);
}

void MdiSubWindow::setTabFlashingThenHighlight()
{
    setTabFlashCount(3, true);
}

void MdiSubWindow::setTabNormal()
{
    if (MdiSubWindowTab *tab = MdiSubWindowTab::of(this))
        tab->setTabNormal(this);
}

QString MdiSubWindow::getCleanWindowTitle(const QWidget *widget)
{
    return cleanWindowTitle(widget);
}

QString MdiSubWindow::getCookedWindowTitle(const QWidget *widget)
{
    if (!widget)
        return QString();
    QString title = widget->windowTitle();
    return title.replace(QLatin1String(modifiedPlaceholder),
        widget->isWindowModified() ? QStringLiteral("*") : QString());
}

QSize MdiSubWindow::sizeHint() const
{
    const QMdiArea *area = mdiArea();
    if (!area)
        return QSize(600, 300);
    const QSize size = area->size();
    return QSize(int(std::lround(size.width() * 0.8)), int(std::lround(size.height() * 0.8)));
}

void MdiSubWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT aboutToClose(this);
    QMdiArea *area = mdiArea();
    const qsizetype windowsBefore = area ? area->subWindowList(QMdiArea::CreationOrder).size() : 0;
    QPointer<QMainWindow> mainWindow = nearestAncestor<QMainWindow>(this);

    QMdiSubWindow::closeEvent(event);
    // The inner widget may refuse: the tab and a floated window go only when the
    // close was accepted.
    if (!event->isAccepted())
        return;
    if (MdiSubWindowTab *tab = MdiSubWindowTab::of(this))
        tab->removeTab(this);
    // A floated main window exists for its one document and goes with it.
    if (windowsBefore == 1 && mainWindow
        && ApplicationServices::instance()->isFloatedMainWindow(mainWindow))
        QTimer::singleShot(0, mainWindow, &QWidget::close);
}

void MdiSubWindow::saveState(QDomDocument &document, QDomElement &element) const
{
    SubWindowLayout layout;
    layout.state = windowState();
    layout.geometry = saveGeometry();
    if (const Model *model = getModel(); model && model->getFileName().isEmpty())
        layout.untitledTitle = model->getTitle();
    const CPlugin *plugin = nullptr;
    const char *slot = nullptr;
    getSlotToRecreate(plugin, slot);
    if (plugin && slot) {
        layout.creatorPlugin = ApplicationServices::instance()->pluginFileName(plugin);
        layout.creatorSlot = QString::fromLatin1(slot);
    }
    layout.creatorName = d->creatorName;
    layout.hasCreator = !layout.creatorPlugin.isEmpty() || !layout.creatorName.isEmpty();
    SubWindowLayoutElement::write(document, element, layout);
    saveExtraState(document, element);
}

void MdiSubWindow::restoreState(const QDomElement &element)
{
    const SubWindowLayout layout = SubWindowLayoutElement::read(element);
    // Setting the state a window is already shown in makes QMdiSubWindow fall back
    // to the normal geometry it noted long ago, which a layout without a usable
    // geometry would then leave in place.
    const Qt::WindowStates shownAs =
        Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if ((layout.state & shownAs) != (windowState() & shownAs))
        setWindowState(layout.state);
    if (!(layout.state & Qt::WindowMaximized)) {
        if (const std::optional<QRect> place = SubWindowLayoutElement::placeInArea(layout.geometry))
            setGeometry(*place);
    }
    // The model was numbered when it was made, before its layout was known.
    if (Model *model = getModel(); model && !layout.untitledTitle.isEmpty())
        model->restoreUntitledTitle(layout.untitledTitle);
    restoreExtraState(element);
}

void MdiSubWindow::saveExtraState(QDomDocument &, QDomElement &) const
{
}

void MdiSubWindow::restoreExtraState(const QDomElement &)
{
}

void MdiSubWindow::getSlotToRecreate(const CPlugin *&, const char *&) const
{
}

MdiSubWindow *MdiSubWindow::recreateMdiWindow(const QDomElement &element, QMdiArea *area)
{
    const SubWindowLayout layout = SubWindowLayoutElement::read(element);
    if (!layout.hasCreator)
        return nullptr;
    // A name only selects among what the program itself registered.
    const auto registered = layout.creatorName.isEmpty()
        ? registeredCreators().constEnd()
        : registeredCreators().constFind(layout.creatorName);
    if (registered != registeredCreators().constEnd()) {
        // Copied: the creator may register or remove creators itself.
        const Creator create = *registered;
        return create(area, element);
    }
    // Layout files travel between people: only a bare library name of our own
    // installation may be loaded from one.
    if (!Platform::isBareLibraryName(layout.creatorPlugin) || layout.creatorSlot.isEmpty())
        return nullptr;
    return ApplicationServices::instance()->recreateFromPlugin(
        layout.creatorPlugin, layout.creatorSlot, area);
}

void MdiSubWindow::registerCreator(const QString &name, const Creator &creator)
{
    if (name.isEmpty())
        return;
    if (creator)
        registeredCreators().insert(name, creator);
    else
        registeredCreators().remove(name);
}

void MdiSubWindow::setCreatorName(const QString &name)
{
    d->creatorName = name;
}

QString MdiSubWindow::getCreatorName() const
{
    return d->creatorName;
}

// ---------------------------------------------------------------------------

CMdiSubWindow::CMdiSubWindow(QMdiArea *area, Model *model)
    : MdiSubWindow(area, model)
{
}

CMdiSubWindow::~CMdiSubWindow() = default;

const Port::XUID &CMdiSubWindow::InterfaceID()
{
    static const Port::XUID id(0xA0E5A16AA3CB4AACULL, 0xA113F06EBCC30D0EULL);
    return id;
}

CitI::IInterface *CMdiSubWindow::GetInterface(const Port::XUID &interfaceId)
{
    return answerInterface(this, interfaceId, InterfaceID());
}

} // namespace Tarn
} // namespace Gui
