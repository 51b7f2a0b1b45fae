# hollisk_add_gtest(NAME LABELS l1 [l2...] SOURCES s1... [LIBRARIES lib...] [ENVIRONMENT k=v...]
#                   [PROPERTIES prop value...])
# hollisk_add_qtest(NAME LABELS ... SOURCES ... [LIBRARIES ...] [ENVIRONMENT ...] [PROPERTIES ...])
#
# PROPERTIES are extra CTest properties of every test, for example
# FIXTURES_REQUIRED postgres for tests that need the test server.
#
# GoogleTest executables are registered case by case (gtest_discover_tests) so
# CTest's summary counts each test; Qt Test executables run as one CTest test.
# In the sanitizer build a GoogleTest executable runs all its cases as one CTest
# test too: there a process takes about a second to start and to check for
# leaks at its end, which over all the cases would cost more than the tests do.
#
# TIMEOUT (300 s unless given) is multiplied by HOLLISK_TEST_TIMEOUT_SCALE,
# 3 in the sanitizer build; hollisk_scaled_timeout does the same for tests
# registered with add_test.
include(GoogleTest)

if(HOLLISK_SANITIZE)
  set(HOLLISK_TEST_TIMEOUT_SCALE 3)
else()
  set(HOLLISK_TEST_TIMEOUT_SCALE 1)
endif()

# hollisk_scaled_timeout(VAR SECONDS): SECONDS times HOLLISK_TEST_TIMEOUT_SCALE.
function(hollisk_scaled_timeout var seconds)
  math(EXPR scaled "${seconds} * ${HOLLISK_TEST_TIMEOUT_SCALE}")
  set(${var} ${scaled} PARENT_SCOPE)
endfunction()

# The driver list of the tests' ODBC driver manager (ODBCSYSINI): the system's
# drivers with the PostgreSQL driver's communication log off. On, that driver
# writes a psqlodbc_*.log for every connection, passwords included, into /tmp
# (or the folder that Logdir names in its entry of the driver list). ctest
# writes the copy afresh whenever the system's list has changed.
set(HOLLISK_SYSTEM_ODBC_DRIVERS /etc/odbcinst.ini CACHE FILEPATH "The system's ODBC driver list, which the tests use")
set(HOLLISK_TEST_ODBC_DIR ${CMAKE_BINARY_DIR}/test-odbc)
if(NOT EXISTS ${HOLLISK_SYSTEM_ODBC_DRIVERS})
  message(WARNING "${HOLLISK_SYSTEM_ODBC_DRIVERS} is missing: the tests that use ODBC find no drivers "
    "until they are installed (scripts/setup), and ctest takes the list up then.")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/test-odbcinst.cmake.in ${HOLLISK_TEST_ODBC_DIR}/refresh.cmake @ONLY)
# Now too, for a test program run by hand before any ctest run.
include(${HOLLISK_TEST_ODBC_DIR}/refresh.cmake)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${HOLLISK_TEST_ODBC_DIR}/refresh.cmake)

# The root of the tests' short temporary folders (tests/support/shorttemporarydir.h):
# one per build folder, outside it, since a socket file or a program path
# below a long checkout path would not do. The fixture "short_tmpdir" removes
# it when a ctest run that used it ends, with whatever a test stopped at its
# time limit left there.
string(MD5 _hollisk_build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${_hollisk_build_hash}" 0 12 _hollisk_build_hash)
set(HOLLISK_TEST_SHORT_TMPDIR /tmp/hollisk-${_hollisk_build_hash})

# Where programs started by the tests of the sanitizer build leave their
# sanitizer reports (the engine stand-in, tests/engine), each test's under a
# prefix of its own, so that tests/support/check-sanitizer-reports can name
# the test that started the program and run it again.
if(HOLLISK_SANITIZE)
  set(HOLLISK_SANITIZER_REPORT_DIR ${CMAKE_BINARY_DIR}/sanitizer-reports)
  file(MAKE_DIRECTORY ${HOLLISK_SANITIZER_REPORT_DIR})
endif()

# hollisk_test_tmpdir(VAR NAME): the temporary folder (TMPDIR) of the test NAME,
# in its home.
function(hollisk_test_tmpdir var name)
  set(${var} ${CMAKE_BINARY_DIR}/test-homes/${name}/tmp PARENT_SCOPE)
endfunction()

# hollisk_test_environment(VAR NAME): the environment of the test NAME: the
# locale, and a home of its own in the build tree with its settings, data,
# cache, runtime and temporary folders and its user data-source file, so that
# nothing the test or a program it starts does reaches the home of whoever
# runs the tests, and a test stopped at its time limit leaves its temporary
# files there, not in /tmp. Tests that need a fresh home make their own.
# A critical message ends the program: the environment settled too late
# (Utf8Environment) then fails the test instead of passing unnoticed.
function(hollisk_test_environment var name)
  set(home ${CMAKE_BINARY_DIR}/test-homes/${name})
  hollisk_test_tmpdir(tmp ${name})
  file(MAKE_DIRECTORY ${home}/.runtime ${tmp})
  file(CHMOD ${home}/.runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  # Others may pass through, not look or write: the fixture servers' users
  # (postgres, mysql) and "nobody" of the unprivileged reruns reach folders of
  # their own made in it.
  file(CHMOD ${tmp} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
  set(env
    "LC_ALL=en_US.UTF-8" "HOME=${home}" "XDG_CONFIG_HOME=${home}/.config" "XDG_DATA_HOME=${home}/.local/share"
    "XDG_CACHE_HOME=${home}/.cache" "XDG_RUNTIME_DIR=${home}/.runtime" "TMPDIR=${tmp}" "ODBCINI=${home}/.odbc.ini"
    "ODBCSYSINI=${HOLLISK_TEST_ODBC_DIR}" "HOLLISK_TEST_SHORT_TMPDIR=${HOLLISK_TEST_SHORT_TMPDIR}"
    "QT_FATAL_CRITICALS=1")
  if(HOLLISK_SANITIZE)
    # The report files are named PREFIX.PROGRAM.PID: the test's name, made
    # safe in a file name.
    string(REGEX REPLACE "[^A-Za-z0-9._-]" "_" report_name "${name}")
    list(APPEND env "HOLLISK_SANITIZER_REPORT_PREFIX=${HOLLISK_SANITIZER_REPORT_DIR}/${report_name}")
  endif()
  set(${var} ${env} PARENT_SCOPE)
endfunction()

# hollisk_test_home(NAME...): the environment of hollisk_test_environment for
# tests registered with add_test in this folder, after any they have.
function(hollisk_test_home)
  foreach(name ${ARGN})
    hollisk_test_environment(env ${name})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${env})
  endforeach()
endfunction()

# Tests that bind the engine's event ports (30001-30100) take this lock, so two
# of them never race for the same range under ctest --parallel.
set(HOLLISK_EVENT_PORTS_LOCK RESOURCE_LOCK engine_event_ports)

# Every test program gets a runtime folder of its own when it runs by hand,
# without XDG_RUNTIME_DIR (tests/support/handrunruntimedir.cpp).
add_library(hollisk_test_runtime_dir OBJECT ${CMAKE_CURRENT_LIST_DIR}/../tests/support/handrunruntimedir.cpp)

function(_hollisk_test_common name kind)
  cmake_parse_arguments(T "" "TIMEOUT" "LABELS;SOURCES;LIBRARIES;ENVIRONMENT;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBRARIES} hollisk_test_runtime_dir)
  hollisk_test_environment(env ${name})
  list(APPEND env "QT_QPA_PLATFORM=offscreen" "HOLLISK_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}" ${T_ENVIRONMENT})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  hollisk_scaled_timeout(T_TIMEOUT ${T_TIMEOUT})
  if(kind STREQUAL "gtest")
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  else()
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Test)
  endif()
  if(kind STREQUAL "gtest" AND NOT HOLLISK_SANITIZE)
    # gtest_discover_tests flattens PROPERTIES, so an ENVIRONMENT of several
    # variables would keep only the first; each case runs through `cmake -E env`.
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${env})
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT} ${T_PROPERTIES})
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT} ${T_PROPERTIES})
  endif()
endfunction()

function(hollisk_add_gtest name)
  _hollisk_test_common(${name} gtest ${ARGN})
endfunction()

function(hollisk_add_qtest name)
  _hollisk_test_common(${name} qtest ${ARGN})
endfunction()
