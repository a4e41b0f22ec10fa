#ifndef GUI_TARN_GUITARN_H
#define GUI_TARN_GUITARN_H

/* Every public header of libGui_Tarn. Regenerate with tools/update-umbrella-header.sh. */

#include <gui/tarn/AboutDialog.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/CObject.h>
#include <gui/tarn/CPlugin.h>
#include <gui/tarn/CTabWidget.h>
#include <gui/tarn/CWidget.h>
#include <gui/tarn/Color.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/Debug.h>
#include <gui/tarn/DockWidget.h>
#include <gui/tarn/ExitAppData.h>
#include <gui/tarn/FatalErrorMsgHandler.h>
#include <gui/tarn/FileSupervisor.h>
#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/HelpManager.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/Keyboard.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MainWindowBase.h>
#include <gui/tarn/MainWindowCloneParameters.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/NameGenerator.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/RecentFileList.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/SplashScreen.h>
#include <gui/tarn/String.h>
#include <gui/tarn/WindowsXPStyle.h>
#include <gui/tarn/port/Exception.h>
#include <gui/tarn/port/Factory.h>
#include <gui/tarn/port/IInterface.h>
#include <gui/tarn/port/InstanceTable.h>
#include <gui/tarn/port/Port_Env.h>
#include <gui/tarn/port/Port_MsgDispatcher.h>
#include <gui/tarn/port/Port_MsgManData.h>
#include <gui/tarn/port/Port_MsgManDefault.h>
#include <gui/tarn/port/QuarvaPath.h>
#include <gui/tarn/port/RefCountPtr.h>
#include <gui/tarn/port/StringBase.h>
#include <gui/tarn/port/Version.h>
#include <gui/tarn/port/XUID.h>

#endif
