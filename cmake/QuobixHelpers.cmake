# Small helpers so that each subsystem's CMakeLists stays a few lines long.
# Sources are collected by glob (CONFIGURE_DEPENDS), so adding a file needs no CMake edit.

# qt_standard_project_setup() turns AUTOMOC and AUTOUIC on for every target.
# quobix_plain_target(target): plain C++, no Qt code generators run over it.
function(quobix_plain_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
endfunction()

# quobix_plain_library(name dir [DEPS ...]): a static library of plain C++ (no Qt).
function(quobix_plain_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${srcs})
  quobix_plain_target(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# quobix_qt_library(name dir [DEPS ...]): a static library of Qt code.
function(quobix_qt_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# quobix_gtests(name dir DEPS ...): every *_test.cpp of dir in one GoogleTest
# program, run by ctest as one entry of that name (one process: starting a
# process per test cost far more than the tests). Its output names every
# failing test.
function(quobix_gtests name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT srcs)
    return()
  endif()
  # The hook file is compiled into each program: a static library would drop it.
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/GTestHook.cpp)
  quobix_plain_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quobix_testsupport_plain GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE QUOBIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  quobix_batch_compile(${name})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  # Started first: a whole subsystem's tests in one process is among the
  # longest entries, and ctest runs the costliest first.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" COST 1000)
endfunction()

# quobix_qtests(dir DEPS ...): every tst_*.cpp of dir in one Qt Test program,
# qtests_<dir>, which links the application's libraries once. Each file ends
# with QUOBIX_QTEST(Class) (tests/support/QtTestRegistry.h) and stays one ctest
# entry of its own name, run in its own process: `qtests_<dir> tst_name`.
function(quobix_qtests dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/tst_*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(program qtests_${dir})
  add_executable(${program} ${srcs})
  target_link_libraries(${program} PRIVATE ${ARG_DEPS} quobix_qtest_main Qt6::Test)
  target_compile_definitions(${program} PRIVATE QUOBIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # A file that still ends with QTEST_MAIN is registered instead of clashing
  # with the program's main.
  target_compile_options(${program} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/QtTestGathered.h)
  quobix_batch_compile(${program})
  # A file named tst_*_under_x.cpp tests what only a real window system shows
  # (a window manager's placement, popups, the order of its events): it runs
  # on a virtual X display of its own with a window manager (scripts/under-x).
  foreach(src ${srcs})
    get_filename_component(base ${src} NAME_WE)
    if(base MATCHES "_under_x$")
      add_test(NAME ${base} COMMAND ${PROJECT_SOURCE_DIR}/scripts/under-x $<TARGET_FILE:${program}> ${base})
      set_tests_properties(${base} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb")
    else()
      add_test(NAME ${base} COMMAND ${program} ${base})
      set_tests_properties(${base} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endforeach()
endfunction()

# quobix_batch_compile(target): a test program's sources are compiled eight
# files at a time, as one unit each (a unity build): test files spend most of
# their time parsing the same Qt and GoogleTest headers. File-local names in
# the test files of one program must therefore differ, and a helper that two
# files need goes in a shared header. A batch includes each file as if it were
# a header, so GCC's warning about header types of an anonymous namespace says
# nothing there and is turned off.
function(quobix_batch_compile target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()
