#ifndef TARN_TEST_PROPSHEETTESTPAGES_H
#define TARN_TEST_PROPSHEETTESTPAGES_H

#include <gui/tarn/PropItem.h>
#include <gui/tarn/PropSheet.h>
#include <gui/tarn/PropSheetEvent.h>

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <functional>

namespace Tarn::Test {

/**
 * A page that writes every sheet event it receives into a shared log as
 * "<page>:<event>", and answers Validate and Apply as its test asks.
 */
class RecordingPage : public QWidget
{
    Q_OBJECT

public:
    RecordingPage(const QString &name, QStringList *log, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_name(name)
        , m_log(log)
    {
        setObjectName(name);
        auto *layout = new QVBoxLayout(this);
        field = new QLineEdit(this);
        field->setObjectName(name + QStringLiteral("Field"));
        layout->addWidget(field);
    }

    QLineEdit *field = nullptr;
    /** Reported on Validate when not empty. */
    QString validationError;
    /** Runs while the page handles the event of that type, after it is logged. */
    QHash<int, std::function<void(Gui::Tarn::PropSheetEvent *)>> onEvent;

protected:
    void customEvent(QEvent *event) override
    {
        auto *sheetEvent = static_cast<Gui::Tarn::PropSheetEvent *>(event);
        m_log->append(m_name + QLatin1Char(':') + sheetEvent->getPseTypeName());
        if (sheetEvent->getPseType() == Gui::Tarn::PropSheetEvent::Validate
            && !validationError.isEmpty() && sheetEvent->getPropSheet())
            sheetEvent->getPropSheet()->setPropPageValidationError(validationError);
        if (const auto handler = onEvent.value(sheetEvent->getPseType()))
            handler(sheetEvent);
    }

private:
    QString m_name;
    QStringList *m_log;
};

/** Builds RecordingPages on request, as a host's page creator does. */
class PageCreator : public QObject
{
    Q_OBJECT

public:
    explicit PageCreator(QStringList *log)
        : m_log(log)
    {
    }

    /** The pages built so far, by item name. */
    QHash<QString, QPointer<RecordingPage>> pages;
    int created = 0;

public Q_SLOTS:
    void createPage(QWidget *parent, Gui::Tarn::PropItem *item)
    {
        ++created;
        auto *page = new RecordingPage(item->getName(), m_log, parent);
        pages.insert(item->getName(), page);
        item->setCachedPropPage(page);
    }

private:
    QStringList *m_log;
};

inline const char *creatorSlot()
{
    return SLOT(createPage(QWidget *, Gui::Tarn::PropItem *));
}

} // namespace Tarn::Test

#endif
