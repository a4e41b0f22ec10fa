#ifndef TARN_TEST_HELDJOB_H
#define TARN_TEST_HELDJOB_H

#include <gui/tarn/FifHit.h>
#include <gui/tarn/FifHitList.h>
#include <gui/tarn/FifJob.h>

#include <QtCore/QSemaphore>

/**
 * A job whose run finds nothing and lasts until the test ends it (finish()) or a stop
 * is requested, so that a test acts while a run is certainly in progress. Hits reach
 * its list as the test appends them.
 */
class HeldJob : public Gui::Tarn::FifJob
{
public:
    explicit HeldJob(Gui::Tarn::FifManager *manager = nullptr);
    ~HeldJob() override;

    /** Starts a run and returns once its thread runs. */
    void startHeld();
    /** Ends the current run and returns once its thread has ended. */
    void finish();
    /** Appends @p count hits in @p file, numbered from line 1. */
    void appendTestHits(int count, const QString &file = QStringLiteral("/tmp/file.txt"));

    /** A hit of this job in @p file at @p line with @p text. */
    Gui::Tarn::FifHit hit(const QString &file, int line, const QString &text);

protected:
    void run() override;

private:
    QSemaphore m_running;
    QSemaphore m_end;
};

#endif
