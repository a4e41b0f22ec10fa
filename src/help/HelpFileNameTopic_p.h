#ifndef GUI_TARN_HELPFILENAMETOPIC_P_H
#define GUI_TARN_HELPFILENAMETOPIC_P_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace Gui {
namespace Tarn {

/**
 * The help registered for one widget: a slot of the widget to call, or a help
 * file and topic to show. The help manager owns it and drops it when the widget
 * is destroyed or registered again.
 */
class HelpFileNameTopic : public QObject
{
    Q_OBJECT

public:
    HelpFileNameTopic(
        QWidget *widget, const QString &fileName, const QString &topic, const QString &slot);
    ~HelpFileNameTopic() override;

    QString getFileName() const { return m_fileName; }
    QString getTopic() const { return m_topic; }
    QString getSlot() const { return m_slot; }

    /**
     * Calls the slot when there is one and the call succeeds; otherwise shows the
     * topic. False when nothing was shown.
     */
    bool perform();

public Q_SLOTS:
    void onF1Key();

private:
    QPointer<QWidget> m_widget;
    QString m_fileName;
    QString m_topic;
    QString m_slot;
};

} // namespace Tarn
} // namespace Gui

#endif
