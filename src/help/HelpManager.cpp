#include <gui/tarn/HelpManager.h>
#include <gui/tarn/MessageBox.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace Gui {
namespace Tarn {

namespace {

QPointer<HelpManager> managerInstance;

} // namespace

HelpManager::HelpManager()
    : QObject(QCoreApplication::instance())
{
    setObjectName(QStringLiteral("HelpManager"));
}

HelpManager::~HelpManager() = default;

HelpManager *HelpManager::getInstance()
{
    if (!managerInstance)
        managerInstance = new HelpManager;
    return managerInstance;
}

bool HelpManager::showHelpTopic(const QString &file, const QString &topic, TopicPrefix prefix)
{
    if (file.isEmpty() || topic.isEmpty())
        return false;
    // No help maps are read yet, so no topic has a document to show.
    const QString prefixText = prefix == TopicPrefixTopic ? QStringLiteral("topic")
        : prefix == TopicPrefixIndex                      ? QStringLiteral("index")
                                                          : QString();
    MessageBox::information(tr("Help not found for [%1 %2]").arg(prefixText, topic));
    return false;
}

} // namespace Tarn
} // namespace Gui
