#ifndef GUI_TARN_INSTALLATIONTREE_P_H
#define GUI_TARN_INSTALLATIONTREE_P_H

#include <QtCore/QString>

/*
 * How paths inside the installation trees are formed and checked. Port_Env offers
 * one look-up per kind of installed path on top of these; nothing else joins an
 * installation root with a path.
 */
namespace Gui::Tarn::Platform {

/**
 * True when @p name can stand as a single file name inside an installation
 * directory: not empty, and without "/", "\\", ".." or NUL. Library and program
 * names come from host configuration and layout files that users exchange, so a
 * name that could step out of the installation must never reach the file system.
 */
bool isSafeFileName(const QString &name);

/**
 * True when @p name is a bare library name: a safe file name (isSafeFileName())
 * made of ASCII letters, digits, "_", "." and "-" only. Layout files name the
 * plug-in that re-creates a document; nothing else may be loaded from one.
 */
bool isBareLibraryName(const QString &name);

/**
 * True when @p relativePath names something below the folder it is appended to:
 * not empty, not absolute, and without a ".." segment, "\\" or NUL.
 */
bool isSafeRelativePath(const QString &relativePath);

/** @p root and @p relativePath joined by exactly one "/"; the root "/" gives "/<relativePath>". */
QString installedPath(const QString &root, const QString &relativePath);

/**
 * installedPath() of the first installation root where it is a file (symbolic
 * links followed; a folder of that name does not count), or a null string.
 */
QString firstInstalledFile(const QString &relativePath);

} // namespace Gui::Tarn::Platform

#endif
