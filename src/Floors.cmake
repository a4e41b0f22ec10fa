# The library is built in floors, bottom first (docs/architecture.md draws them).
# Each folder below src/ is an object library; the shared library links them all.
# A folder's code may include the folders on the floors below it and, on its own
# floor, only the siblings named after its colon. Its private headers are reached as
# "<folder>/X_p.h" through an include path that only the floors above it get, so
# an include that goes up the wrong way does not compile. tests/architecture checks
# public headers the same way, from the map written at the end of this file.
set(TARN_FLOORS
    "platform"
    "core"
    "dialogs actions:dialogs widgets:actions,dialogs graphics propsheet:dialogs print:actions,dialogs search"
    "files"
    "mainwindow"
    "help:app handlers:help,app searchui:app,handlers,help app:help,handlers,searchui")

# The find-in-files engine and the lowest floors use no more of Qt than this, so
# that the command-line search tool can be linked without the widget toolkit.
set(TARN_QT_CORE_ONLY platform core search)

# Public headers whose class has no source file of its own name, by folder.
set(TARN_HEADER_HOMES_platform GuiTarnGlobal)
set(TARN_HEADER_HOMES_actions
    EditMenu FileMenu HelpMenu ToolsMenu ViewMenu WindowMenu WorkspaceMenu
    ViewHighlightAction WindowMoreWindowsAction)
set(TARN_HEADER_HOMES_propsheet
    PropSheetActivateEvent PropSheetApplyEvent PropSheetDeactivateEvent PropSheetHelpEvent
    PropSheetReactivateEvent PropSheetValidateEvent)
set(TARN_HEADER_HOMES_search FifHitList)
set(TARN_HEADER_HOMES_files
    CMdiSubWindow CModel ExitAppData FileSupervisorExecData)
set(TARN_HEADER_HOMES_mainwindow CDockWidget CentralTabData)
set(TARN_HEADER_HOMES_help HelpResults)
set(TARN_HEADER_HOMES_handlers
    FilePrintHandler FilePrintPreviewHandler MainWindowDefaultLayoutHandler
    MainWindowExportLayoutHandler MainWindowImportLayoutHandler ViewRefreshHandler
    ViewStatusBarHandler ViewWindowTabsHandler WindowCascadeHandler WindowCloseAllHandler
    WindowCloseHandler WindowCloseOthersHandler WindowMaximizeHandler WindowMinimizeAllHandler
    WindowNextHandler WindowPreviousHandler WindowTileHandler WindowTileHorizontallyHandler
    WindowTileVerticallyHandler)
set(TARN_HEADER_HOMES_app GuiTarn)

set(TARN_FLOOR_FOLDERS)
set(_tarn_floor_number 0)
foreach(floor IN LISTS TARN_FLOORS)
    math(EXPR _tarn_floor_number "${_tarn_floor_number} + 1")
    string(REPLACE " " ";" floor "${floor}")
    foreach(entry IN LISTS floor)
        string(REPLACE ":" ";" entry "${entry}")
        list(GET entry 0 folder)
        set(siblings)
        list(LENGTH entry entry_length)
        if(entry_length GREATER 1)
            list(GET entry 1 siblings)
            string(REPLACE "," ";" siblings "${siblings}")
        endif()
        list(APPEND TARN_FLOOR_FOLDERS ${folder})
        set(TARN_FLOOR_OF_${folder} ${_tarn_floor_number})
        set(TARN_SIBLINGS_OF_${folder} ${siblings})
    endforeach()
endforeach()

# What every object library of the shared library is compiled with.
add_library(tarn_library_settings INTERFACE)
target_include_directories(tarn_library_settings INTERFACE ${PROJECT_SOURCE_DIR}/include)
target_compile_definitions(tarn_library_settings INTERFACE
    GUI_TARN_BUILDING_LIBRARY
    TARN_PLATFORM_DIR="${TARN_PLATFORM_DIR}"
    TARN_VERSION="${PROJECT_VERSION}")
target_link_libraries(tarn_library_settings INTERFACE tarn_warnings)

# tarn_add_floor_library(<target> [QT <components...>])
# Called in src/<folder>/: an object library of that folder's floor, linked to the
# floors below (all of their libraries that use no more of Qt than it does) and to
# the siblings its floor names, and linked into the shared library.
function(tarn_add_floor_library target)
    cmake_parse_arguments(ARG "" "" "QT" ${ARGN})
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(NOT ARG_QT)
        if(folder IN_LIST TARN_QT_CORE_ONLY)
            set(ARG_QT Core)
        else()
            set(ARG_QT Core Gui Widgets Xml PrintSupport Concurrent)
        endif()
    endif()
    add_library(${target} OBJECT)
    set_target_properties(${target} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    # "<folder>/X_p.h" resolves only where this library is linked.
    set(private_root ${CMAKE_BINARY_DIR}/floors/include/${folder})
    file(MAKE_DIRECTORY ${private_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${private_root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${private_root})
    set(qt_targets)
    foreach(component IN LISTS ARG_QT)
        list(APPEND qt_targets Qt6::${component})
    endforeach()
    target_link_libraries(${target} PUBLIC tarn_library_settings ${qt_targets})

    set(floor ${TARN_FLOOR_OF_${folder}})
    foreach(other IN LISTS TARN_FLOOR_FOLDERS)
        if(other STREQUAL folder)
            break()
        endif()
        if(TARN_FLOOR_OF_${other} LESS floor OR other IN_LIST TARN_SIBLINGS_OF_${folder})
            get_property(other_targets GLOBAL PROPERTY TARN_FLOOR_TARGETS_${other})
            foreach(other_target IN LISTS other_targets)
                get_target_property(other_qt ${other_target} TARN_QT)
                set(fits TRUE)
                foreach(component IN LISTS other_qt)
                    if(NOT component IN_LIST ARG_QT)
                        set(fits FALSE)
                    endif()
                endforeach()
                if(fits)
                    target_link_libraries(${target} PUBLIC ${other_target})
                endif()
            endforeach()
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES TARN_QT "${ARG_QT}" TARN_FOLDER ${folder})
    set_property(GLOBAL APPEND PROPERTY TARN_FLOOR_TARGETS_${folder} ${target})
    set_property(GLOBAL APPEND PROPERTY TARN_FLOOR_TARGETS ${target})
    target_link_libraries(Gui_Tarn PRIVATE ${target})
endfunction()

# Hands each public header to the object library of its class, so that moc runs on
# it there: the library with the source file of the same name, the action catalogue
# for its generated classes, else the folder its home table names. A header with no
# home is compiled into the shared library directly, and the floors test names it.
function(tarn_assign_public_headers)
    file(GLOB headers CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/include/gui/tarn/*.h
        ${PROJECT_SOURCE_DIR}/include/gui/tarn/port/*.h)
    get_property(targets GLOBAL PROPERTY TARN_FLOOR_TARGETS)
    set(owner_by_name)
    foreach(target IN LISTS targets)
        get_target_property(sources ${target} SOURCES)
        foreach(source IN LISTS sources)
            if(source MATCHES "\\.cpp$")
                get_filename_component(name ${source} NAME_WE)
                set(owner_of_${name} ${target})
            endif()
        endforeach()
    endforeach()
    file(STRINGS ${PROJECT_SOURCE_DIR}/src/actions/StandardActionClasses.inc generated
        REGEX "^TARN_STANDARD_ACTION_CLASS")
    foreach(line IN LISTS generated)
        string(REGEX REPLACE "^TARN_STANDARD_ACTION_CLASS\\(([A-Za-z]+),.*" "\\1" name "${line}")
        set(owner_of_${name} tarn_actions)
    endforeach()
    foreach(folder IN LISTS TARN_FLOOR_FOLDERS)
        foreach(name IN LISTS TARN_HEADER_HOMES_${folder})
            set(owner_of_${name} tarn_${folder})
        endforeach()
    endforeach()
    set(map)
    foreach(header IN LISTS headers)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
        get_filename_component(name ${header} NAME_WE)
        if(relative MATCHES "/port/")
            set(owner tarn_platform)
        elseif(DEFINED owner_of_${name})
            set(owner ${owner_of_${name}})
        else()
            set(owner)
        endif()
        if(owner)
            target_sources(${owner} PRIVATE ${header})
            get_target_property(folder ${owner} TARN_FOLDER)
            list(APPEND map "header ${relative} ${folder}")
        else()
            target_sources(Gui_Tarn PRIVATE ${header})
            list(APPEND map "header ${relative} -")
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY TARN_PUBLIC_HEADER_MAP "${map}")
endfunction()

# The floors, the siblings each folder may include and the home of each public
# header, for the test that checks every include against them.
function(tarn_write_floor_map path)
    set(lines)
    foreach(folder IN LISTS TARN_FLOOR_FOLDERS)
        list(JOIN TARN_SIBLINGS_OF_${folder} " " siblings)
        list(APPEND lines "folder ${folder} ${TARN_FLOOR_OF_${folder}} ${siblings}")
    endforeach()
    get_property(map GLOBAL PROPERTY TARN_PUBLIC_HEADER_MAP)
    list(APPEND lines ${map})
    list(JOIN lines "\n" text)
    file(CONFIGURE OUTPUT ${path} CONTENT "${text}\n")
endfunction()
