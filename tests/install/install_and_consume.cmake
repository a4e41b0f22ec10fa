# Installs the build tree into a scratch prefix, then builds and runs a host
# program with find_package(GuiTarn), and compiles one with pkg-config.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -P install_and_consume.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(expected lib/libGui_Tarn.so include/gui/tarn/GuiTarn.h include/gui/tarn/port/XUID.h
        lib/cmake/GuiTarn/GuiTarnConfig.cmake lib/pkgconfig/gui-tarn.pc
        share/gui-tarn/translations/gui-tarn_de.qm share/gui-tarn/images/gui-tarn-file-new.png
        share/gui-tarn/images/gui-tarn-edit-copy.png)
    if(NOT EXISTS ${prefix}/${expected})
        message(FATAL_ERROR "not installed: ${expected}")
    endif()
endforeach()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/consumer -B ${WORK_DIR}/consumer -G Ninja -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LD_LIBRARY_PATH} ${prefix}/lib)
set(ENV{HOME} ${WORK_DIR}/home)
set(ENV{XDG_CONFIG_HOME} ${WORK_DIR}/home/.config)
run(${WORK_DIR}/consumer/consumer)
expect("${last_output}" "consumer 42" "the consumer's output")

# The example host in examples/ builds against the installed package as it stands.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/../../examples/texteditor -B ${WORK_DIR}/texteditor -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/texteditor)
run(${WORK_DIR}/texteditor/tarn-texteditor -help)
expect("${last_output}" "Usage: tarn-texteditor" "the example host's usage")

# The installed library finds its catalogues next to itself.
file(MAKE_DIRECTORY ${WORK_DIR}/no-roots)
set(ENV{QRV_GUI_INSTALL_ROOTS} ${WORK_DIR}/no-roots)
use_language(de_DE.UTF-8)
run(${WORK_DIR}/consumer/consumer)
expect("${last_output}" "text: Keine Suchergebnisse" "German text from the installed catalogue")

find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
    set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
    run(${PKG_CONFIG} --cflags --libs gui-tarn)
    separate_arguments(flags UNIX_COMMAND "${last_output}")
    run(c++ -std=c++17 -fPIC ${SOURCE_DIR}/consumer/main.cpp ${flags} -o ${WORK_DIR}/pkgconfig-consumer)
endif()
message(STATUS "installed package works")
