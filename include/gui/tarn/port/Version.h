#ifndef GUI_TARN_PORT_VERSION_H
#define GUI_TARN_PORT_VERSION_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QString>

namespace Port {

/**
 * Version values of the installation: "version" (the release version),
 * "product" (the running product's name) and "pdfViewer" (a PDF reader command).
 *
 * They are read from data/version.conf below the first installation root that has
 * one, a UTF-8 file of "key=value" lines ('#' starts a comment). Keys it lacks take
 * built-in defaults.
 */
class GUI_TARN_EXPORT Version
{
public:
    /** The value for @p key; empty for an unknown key. */
    static QString getValue(const char *key);

    /** Makes getValue(@p key) return @p value in this process (tests); a null value undoes it. */
    static void setOverride(const char *key, const QString &value);

    /** Drops what was read from the installation, so that the next look-up reads again. */
    static void reload();
};

} // namespace Port

#endif
