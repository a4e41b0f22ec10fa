# Debian packages of the library, built with CPack (./dev.sh package):
#
#   libgui-tarn1     the shared library (SONAME libGui_Tarn.so.1) and its translations
#   libgui-tarn-dev  headers, the .so link, the CMake package and the pkg-config file
#   tarn-fif         the find-in-files command
#
# Configure with -DTARN_DEBIAN_PACKAGE=ON -DCMAKE_INSTALL_PREFIX=/usr
# -DCMAKE_SKIP_INSTALL_RPATH=ON, build, then run cpack in the build tree.
# Dependencies on other packages come from dpkg-shlibdeps.

if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "Debian packages install below /usr: configure with -DCMAKE_INSTALL_PREFIX=/usr")
endif()

set(TARN_DEBIAN_RELEASE 1)
set(TARN_DEBIAN_VERSION ${PROJECT_VERSION}-${TARN_DEBIAN_RELEASE})
set(TARN_DEBIAN_MAINTAINER "Quarva Tarn Developers <tarn@quarva.example>")

# The changelog's newest entry names the version being packaged.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog _tarn_changelog_head LIMIT_COUNT 1)
if(NOT _tarn_changelog_head MATCHES "^gui-tarn \\(${TARN_DEBIAN_VERSION}\\) ")
    message(FATAL_ERROR "packaging/debian/changelog does not start with version ${TARN_DEBIAN_VERSION}: "
        "add an entry for it")
endif()

# Every package carries the copyright file and the compressed changelog, and
# the command its manual page; Debian wants them compressed without time stamps.
find_program(TARN_GZIP gzip REQUIRED)
set(_tarn_debian_docs ${CMAKE_BINARY_DIR}/debian-docs)
file(MAKE_DIRECTORY ${_tarn_debian_docs})
foreach(_tarn_file IN ITEMS packaging/debian/changelog tools/fif/tarn-fif.1)
    get_filename_component(_tarn_name ${_tarn_file} NAME)
    execute_process(COMMAND ${TARN_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/${_tarn_file}
        OUTPUT_FILE ${_tarn_debian_docs}/${_tarn_name}.gz
        RESULT_VARIABLE _tarn_result)
    if(NOT _tarn_result EQUAL 0)
        message(FATAL_ERROR "gzip failed on ${_tarn_file}")
    endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${PROJECT_SOURCE_DIR}/tools/fif/tarn-fif.1)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libgui-tarn${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libgui-tarn-dev)
set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME tarn-fif)
foreach(_tarn_component IN ITEMS Runtime Development Tools)
    string(TOUPPER ${_tarn_component} _tarn_upper)
    set(_tarn_package ${CPACK_DEBIAN_${_tarn_upper}_PACKAGE_NAME})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_tarn_package} COMPONENT ${_tarn_component})
    install(FILES ${_tarn_debian_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_tarn_package}
        RENAME changelog.Debian.gz COMPONENT ${_tarn_component})
endforeach()
install(FILES ${_tarn_debian_docs}/tarn-fif.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Tools)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gui-tarn)
set(CPACK_PACKAGE_VENDOR Quarva)
set(CPACK_PACKAGE_CONTACT "${TARN_DEBIAN_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Each package's description below starts with its own synopsis line.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL Runtime Development Tools)
set(CPACK_DEB_COMPONENT_INSTALL ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TARN_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARN_DEBIAN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# Inter-package dependencies come from the component dependencies below.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# tarn-fif links the library being packaged; dpkg-shlibdeps finds it here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ${CMAKE_BINARY_DIR}/_CPack_Packages/Linux/DEB/${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-Linux/Runtime/usr/${CMAKE_INSTALL_LIBDIR})

set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# dpkg's ldconfig trigger refreshes the dynamic linker's cache. (CPack also
# writes maintainer scripts that call ldconfig; lintian warns about them.)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/debian/libgui-tarn/triggers)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# The CMake package looks for Qt's development files.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev (>= 6.4)")
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)

set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
"common graphical shell for desktop design tools
libGui_Tarn gives a family of desktop engineering design tools one common
graphical shell built on Qt 6: start-up and plug-ins, settings, main windows
with docks and a tabbed document area, commands, documents, dialogs, find in
files, graphics-view navigation, help and printing.

This package contains the shared library and its translations.")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
"common graphical shell for desktop design tools - development files
libGui_Tarn gives a family of desktop engineering design tools one common
graphical shell built on Qt 6.

This package contains the headers, the CMake package (find_package(GuiTarn))
and the pkg-config file (gui-tarn) to build host programs.")
set(CPACK_DEBIAN_TOOLS_DESCRIPTION
"find text in the files of folders
tarn-fif searches the text files below folders for lines that match literal
text, a wildcard or a regular expression, with the search engine of the
find-in-files window of the programs built on libGui_Tarn.")

include(CPack)
cpack_add_component(Runtime)
cpack_add_component(Development DEPENDS Runtime)
cpack_add_component(Tools DEPENDS Runtime)
