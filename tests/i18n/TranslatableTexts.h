#ifndef TARN_TEST_TRANSLATABLETEXTS_H
#define TARN_TEST_TRANSLATABLETEXTS_H

#include <QtCore/QList>
#include <QtCore/QString>

namespace Tarn::Test {

/** A user-visible text written as a plain string literal where tr() belongs. */
struct UntranslatedText
{
    int line = 0; ///< 1-based line of the call
    QString call; ///< the called name, "setWindowTitle", "QMessageBox::warning", ...
    QString literal; ///< the literal's text
};

/**
 * The call sites in the C++ @p source whose texts reach the user untranslated.
 *
 * The calls are those that show text: message boxes (QMessageBox, MessageBox,
 * ModalDriver), actions and menus (new QAction, new QMenu, addAction, addMenu),
 * setWindowTitle, setTitle, setToolTip, setStatusTip and setWhatsThis. An
 * argument counts when it *starts* with a string literal ("...",
 * QStringLiteral, QLatin1String, QString::fromUtf8, ...) that holds a letter
 * besides %1-style place markers; a literal inside another call (an icon file,
 * an object name, tr() itself) does not. Comments are ignored, and a call whose
 * line carries the comment "no-tr" is left alone.
 */
QList<UntranslatedText> findUntranslatedTexts(const QString &source);

} // namespace Tarn::Test

#endif
