#include "Translations_p.h"

#include "platform/InstalledLibrary_p.h"

#include <gui/tarn/port/QuarvaPath.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>

namespace Gui {
namespace Tarn {
namespace Translations {

namespace {

const char libraryCatalogue[] = "gui-tarn";

/*
 * The user's languages, most wanted first, up to the first English one: the
 * texts in the code are English, so someone who puts English before German gets
 * English even where a German catalogue exists. QTranslator::load(QLocale) would
 * go on to the next language instead.
 */
QList<QLocale> wantedLanguages()
{
    QList<QLocale> languages;
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            break;
        languages.append(language);
    }
    return languages;
}

void installFirstFound(QCoreApplication *application, const QString &catalogue,
    const QList<QLocale> &languages, const QStringList &searchFolders)
{
    for (const QLocale &language : languages) {
        for (const QString &folder : searchFolders) {
            auto *translator = new QTranslator(application);
            if (translator->load(language, catalogue, QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(translator);
                return;
            }
            delete translator;
        }
    }
}

} // namespace

QStringList folders()
{
    QStringList result;
    for (const QString &root : Port::QuarvaPath::GetInstance())
        result.append(root + QLatin1String("/data/translations"));
    const QString installed = Platform::installedLibraryDataFolder();
    if (!installed.isEmpty())
        result.append(installed + QLatin1String("/translations"));
    return result;
}

void install(QCoreApplication *application)
{
    const QList<QLocale> languages = wantedLanguages();
    if (languages.isEmpty())
        return;
    const QStringList searchFolders = folders();
    installFirstFound(application, QStringLiteral("qtbase"), languages,
        { QLibraryInfo::path(QLibraryInfo::TranslationsPath) });
    installFirstFound(application, QLatin1String(libraryCatalogue), languages, searchFolders);
    const QString program = QCoreApplication::applicationName();
    if (!program.isEmpty() && program != QLatin1String(libraryCatalogue))
        installFirstFound(application, program, languages, searchFolders);
}

} // namespace Translations
} // namespace Tarn
} // namespace Gui
