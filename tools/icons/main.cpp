// tarn-theme-icons: writes the pictures of an installation's images folder from a
// freedesktop icon theme, so that no picture needs to be kept in the sources.
//
//   tarn-theme-icons <theme folder> <output folder> [size]
//
// Every standard command gets "gui-tarn-<command>.png", drawn from the theme icon
// that its row of the command catalogue (src/actions/StandardActionTable.cpp) names,
// tinted and at <size> pixels (64 by default, enough for large tool-bar buttons on
// a screen of twice the density); so do the few pictures of the table below, which
// are not commands. The splash picture
// "gui-tarn-splash-screen.png" is drawn here. A command whose icon the theme lacks
// is an error, so that a theme change cannot leave a command without its picture.

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include "StandardActionTable_p.h"

#include <cstdio>

namespace {

struct IconChoice
{
    const char *command;
    const char *themeIcon;
};

// The pictures that are not standard commands.
// clang-format off
const IconChoice otherPictures[] = {
    // The advanced search command's own picture, which it takes instead of its name's.
    { "fwadvancedsearch", "system-search" },
    // The find-in-files results panel's own tool buttons.
    { "clear-all", "edit-clear-all" },
    { "show-current-fifhit", "go-jump" },
    // The print preview's own tool buttons.
    { "properties", "document-properties" },
    { "go-to-first", "go-first" },
    { "back", "go-previous" },
    { "forward", "go-next" },
    { "go-to-last", "go-last" },
};
// clang-format on

const QColor ink(0x2a, 0x4d, 0x69);

// Every PNG of the theme at one size, by icon name; symbolic icons as well as
// full-colour ones (a full-colour one wins).
QHash<QString, QString> themeFiles(const QString &themeFolder, int size)
{
    QHash<QString, QString> files;
    const QString folder = themeFolder + QStringLiteral("/%1x%1").arg(size);
    QDirIterator it(folder, { QStringLiteral("*.png") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        QString name = file.fileName();
        const bool symbolic = name.endsWith(QLatin1String("-symbolic.symbolic.png"));
        name.chop(symbolic ? int(qstrlen("-symbolic.symbolic.png")) : 4);
        if (!symbolic || !files.contains(name))
            files.insert(name, file.filePath());
    }
    return files;
}

// Symbolic icons are grey shapes meant to be recoloured; give them one ink.
QImage tinted(const QImage &source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const bool symbolic = [&image] {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel)
                    && (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)))
                    return false;
            }
        return true;
    }();
    if (!symbolic)
        return image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(
                x, y, qRgba(ink.red(), ink.green(), ink.blue(), qAlpha(image.pixel(x, y))));
    return image;
}

QImage splashPicture()
{
    QImage image(480, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(0xe8, 0xf1, 0xf8));
    sky.setColorAt(1, QColor(0xc9, 0xdc, 0xeb));
    painter.fillRect(image.rect(), sky);
    // A mountain lake: two ridges above still water.
    QPainterPath ridges;
    ridges.moveTo(0, 105);
    ridges.lineTo(90, 40);
    ridges.lineTo(150, 80);
    ridges.lineTo(230, 20);
    ridges.lineTo(330, 90);
    ridges.lineTo(400, 55);
    ridges.lineTo(480, 100);
    ridges.lineTo(480, 110);
    ridges.lineTo(0, 110);
    ridges.closeSubpath();
    painter.fillPath(ridges, QColor(0x5d, 0x7f, 0x99));
    painter.fillRect(QRect(0, 105, image.width(), 8), QColor(0x2a, 0x4d, 0x69));
    painter.setPen(QPen(QColor(0x9b, 0xb7, 0xcc), 2));
    painter.drawRect(image.rect().adjusted(1, 1, -2, -2));
    painter.end();
    return image;
}

bool save(const QImage &image, const QString &path, QTextStream &errors)
{
    if (image.save(path, "PNG"))
        return true;
    errors << "tarn-theme-icons: cannot write " << path << '\n';
    return false;
}

QList<IconChoice> iconChoices()
{
    QList<IconChoice> choices;
    for (int i = 0; i < Gui::Tarn::standardActionCount; ++i) {
        const Gui::Tarn::StandardActionData &row = Gui::Tarn::standardActionTable[i];
        choices.append(IconChoice { row.name, row.themeIcon });
    }
    for (const IconChoice &choice : otherPictures)
        choices.append(choice);
    return choices;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        errors << "usage: tarn-theme-icons <theme folder> <output folder> [size]\n";
        return 2;
    }
    const int size = arguments.size() > 3 ? arguments.at(3).toInt() : 64;
    const QHash<QString, QString> files = themeFiles(arguments.at(1), size);
    const QDir output(arguments.at(2));
    if (!QDir().mkpath(output.path())) {
        errors << "tarn-theme-icons: cannot create " << output.path() << '\n';
        return 1;
    }
    int failures = 0;
    for (const IconChoice &choice : iconChoices()) {
        const QString file = files.value(QLatin1String(choice.themeIcon));
        const QImage icon = file.isEmpty() ? QImage() : QImage(file);
        if (icon.isNull()) {
            errors << "tarn-theme-icons: the theme has no " << size << " pixel icon \""
                   << choice.themeIcon << "\" for " << choice.command << '\n';
            ++failures;
            continue;
        }
        const QString path =
            output.filePath(QStringLiteral("gui-tarn-%1.png").arg(QLatin1String(choice.command)));
        if (!save(tinted(icon), path, errors))
            ++failures;
    }
    if (!save(
            splashPicture(), output.filePath(QStringLiteral("gui-tarn-splash-screen.png")), errors))
        ++failures;
    return failures == 0 ? 0 : 1;
}
