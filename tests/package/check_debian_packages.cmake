# Checks the Debian packages that ./dev.sh package builds: their dependencies,
# then unpacks them into a scratch root with dpkg -x (no root rights needed),
# builds the outside consumer project against that root with CMake and with
# pkg-config, runs it in English and in German, and runs tarn-fif.
#
#   cmake -DDEB_DIR=<folder with the .deb files> -DSOURCE_DIR=<tests/install> -DWORK_DIR=<scratch> -P check_debian_packages.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../install/script_helpers.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(root ${WORK_DIR}/root)
file(MAKE_DIRECTORY ${root} ${WORK_DIR}/home/.config ${WORK_DIR}/no-roots)

# The three packages, with the dependencies dpkg-shlibdeps and the component
# dependencies give them.
foreach(package libgui-tarn1 libgui-tarn-dev tarn-fif)
    file(GLOB deb ${DEB_DIR}/${package}_*.deb)
    list(LENGTH deb count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "expected one ${package} package in ${DEB_DIR}, found: ${deb}")
    endif()
    run(dpkg-deb -f ${deb} Depends)
    set(depends_${package} "${last_output}")
    run(dpkg -x ${deb} ${root})
endforeach()
expect("${depends_libgui-tarn1}" "libqt6widgets6 \\(>= [0-9.]+\\)" "libgui-tarn1 depends on Qt")
expect("${depends_libgui-tarn1}" "libc6 \\(>= [0-9.]+\\)" "libgui-tarn1 depends on the C library")
expect("${depends_libgui-tarn-dev}" "libgui-tarn1 \\(= [0-9.]+-[0-9]+\\)" "libgui-tarn-dev depends on its library")
expect("${depends_libgui-tarn-dev}" "qt6-base-dev" "libgui-tarn-dev depends on Qt's development files")
expect("${depends_tarn-fif}" "libgui-tarn1 \\(= [0-9.]+-[0-9]+\\)" "tarn-fif depends on the library")

file(GLOB library ${root}/usr/lib/*/libGui_Tarn.so.1)
if(NOT library)
    message(FATAL_ERROR "libGui_Tarn.so.1 is not in ${root}/usr/lib/<multiarch>")
endif()
get_filename_component(libdir ${library} DIRECTORY)
run(readelf -d ${library})
expect("${last_output}" "Library soname: \\[libGui_Tarn.so.1\\]" "SONAME")
foreach(expected ${libdir}/libGui_Tarn.so ${libdir}/cmake/GuiTarn/GuiTarnConfig.cmake
        ${libdir}/pkgconfig/gui-tarn.pc ${root}/usr/include/gui/tarn/GuiTarn.h
        ${root}/usr/share/gui-tarn/translations/gui-tarn_de.qm ${root}/usr/bin/tarn-fif)
    if(NOT EXISTS ${expected})
        message(FATAL_ERROR "not in the packages: ${expected}")
    endif()
endforeach()

# The consumer, built with find_package(GuiTarn) against the unpacked root.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/consumer -B ${WORK_DIR}/consumer -G Ninja
    -DCMAKE_PREFIX_PATH=${root}/usr)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LD_LIBRARY_PATH} ${libdir})
set(ENV{HOME} ${WORK_DIR}/home)
set(ENV{XDG_CONFIG_HOME} ${WORK_DIR}/home/.config)
# Catalogues only from next to the installed library.
set(ENV{QRV_GUI_INSTALL_ROOTS} ${WORK_DIR}/no-roots)
use_language(C.UTF-8)
run(${WORK_DIR}/consumer/consumer)
expect("${last_output}" "consumer 42" "the consumer's output")
expect("${last_output}" "text: No Search Results" "English text")
use_language(de_DE.UTF-8)
run(${WORK_DIR}/consumer/consumer)
expect("${last_output}" "text: Keine Suchergebnisse" "German text from the installed catalogue")

# The same program through pkg-config.
set(ENV{PKG_CONFIG_PATH} ${libdir}/pkgconfig)
run(pkg-config --cflags --libs gui-tarn)
separate_arguments(flags UNIX_COMMAND "${last_output}")
run(c++ -std=c++17 -fPIC ${SOURCE_DIR}/consumer/main.cpp ${flags} -o ${WORK_DIR}/pkgconfig-consumer)
run(${WORK_DIR}/pkgconfig-consumer)
expect("${last_output}" "text: Keine Suchergebnisse" "the pkg-config consumer's output")

# The command finds text and says how much.
file(WRITE ${WORK_DIR}/search/a.txt "alpha\nbeta\n")
file(WRITE ${WORK_DIR}/search/b.txt "beta\n")
run(${root}/usr/bin/tarn-fif beta ${WORK_DIR}/search)
expect("${last_output}" "a.txt \\(2\\): beta" "tarn-fif's hit in a.txt")
expect("${last_output}" "b.txt \\(1\\): beta" "tarn-fif's hit in b.txt")

message(STATUS "the packages install, and a host program builds and runs against them")
