#ifndef TARN_TEST_PRINTPREVIEWTESTSUPPORT_H
#define TARN_TEST_PRINTPREVIEWTESTSUPPORT_H

#include <gui/tarn/PrintPreviewDialog.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QScrollArea>

#include <functional>
#include <memory>

namespace Tarn::Test {

/** A PDF printer of @p paper at @p dpi, so that no test depends on the machine's printers. */
inline std::unique_ptr<QPrinter> pdfPrinter(
    const QPageSize &paper = QPageSize(QPageSize::A4), int dpi = 96)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(dpi);
    printer->setFullPage(true);
    printer->setPageSize(paper);
    return printer;
}

/** The colour a recording client fills page @p index with: a different one for each page. */
inline QColor pageColour(int index)
{
    return QColor::fromHsv((index * 47) % 360, 200, 180);
}

/**
 * A client of the preview that records the pages it is asked for and fills each
 * with its own colour (or draws what @p draw says).
 */
class RecordingClient : public QObject
{
public:
    using Draw = std::function<void(int, QPainter *, QPrinter *)>;

    explicit RecordingClient(Gui::Tarn::PrintPreviewDialog *dialog)
    {
        connect(dialog, &Gui::Tarn::PrintPreviewDialog::printPage, this,
            [this](int index, QPainter *painter, QPrinter *printer) {
                pages.append(index);
                if (draw)
                    draw(index, painter, printer);
                else
                    painter->fillRect(
                        QRect(0, 0, printer->width(), printer->height()), pageColour(index));
            });
    }

    QList<int> pages;
    Draw draw;
};

inline QScrollArea *pageAreaOf(const QWidget *dialog)
{
    return dialog->findChild<QScrollArea *>(QStringLiteral("previewArea"));
}

inline QWidget *pageOf(const QWidget *dialog, int slot)
{
    return dialog->findChild<QWidget *>(QStringLiteral("page %1").arg(slot));
}

/** Whether every page slot in use has been drawn since it last changed. */
inline bool allShownPagesDrawn(const Gui::Tarn::PrintPreviewDialog &dialog)
{
    for (int slot = 0; slot < dialog.getPreviewPageCount(); ++slot) {
        const QWidget *page = pageOf(&dialog, slot);
        if (!page || page->property("needsDrawing").toBool())
            return false;
    }
    return true;
}

/** Shows @p dialog and waits until its pages are drawn. */
inline bool showAndSettle(Gui::Tarn::PrintPreviewDialog &dialog)
{
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog)
        && QTest::qWaitFor([&dialog] { return allShownPagesDrawn(dialog); });
}

/** Waits until every page slot in use is drawn again. */
inline bool settle(const Gui::Tarn::PrintPreviewDialog &dialog)
{
    return QTest::qWaitFor([&dialog] { return allShownPagesDrawn(dialog); });
}

/** The colour in the middle of the page shown in @p slot. */
inline QColor colourInSlot(const QWidget *dialog, int slot)
{
    QWidget *page = pageOf(dialog, slot);
    if (!page)
        return QColor();
    const QImage shot = page->grab().toImage();
    return shot.pixelColor(shot.width() / 3, shot.height() / 3);
}

/** Whether two colours are alike, allowing for the scaling's blending. */
inline bool similar(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24
        && qAbs(a.blue() - b.blue()) < 24;
}

/** The number of pages of a PDF file written by the toolkit. */
inline int pdfPageCount(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace Tarn::Test

#endif
