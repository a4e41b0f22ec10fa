#ifndef GUI_TARN_GUITARNGLOBAL_H
#define GUI_TARN_GUITARNGLOBAL_H

#include <QtCore/qglobal.h>

/*
 * Symbols of libGui_Tarn are hidden unless a declaration carries GUI_TARN_EXPORT.
 * Every public class is exported whole, because hosts derive from them.
 */
#if defined(GUI_TARN_BUILDING_LIBRARY)
#define GUI_TARN_EXPORT Q_DECL_EXPORT
#else
#define GUI_TARN_EXPORT Q_DECL_IMPORT
#endif

#endif
