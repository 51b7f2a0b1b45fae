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
# drivers with the PostgreSQL driver's communication log off, since that driver
# writes a psqlodbc_*.log into /tmp for every connection and takes no other
# folder for it. Written again whenever the system's list changes.
set(HOLLISK_TEST_ODBC_DIR ${CMAKE_BINARY_DIR}/test-odbc)
set(_system_drivers /etc/odbcinst.ini)
set(_drivers "")
if(EXISTS ${_system_drivers})
  file(READ ${_system_drivers} _drivers)
  string(REGEX REPLACE "(^|\n)[ \t]*[Cc][Oo][Mm][Mm][Ll][Oo][Gg][ \t]*=[^\n]*" "\\1CommLog=0" _drivers "${_drivers}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_system_drivers})
endif()
file(WRITE ${HOLLISK_TEST_ODBC_DIR}/odbcinst.ini "${_drivers}")

# hollisk_test_environment(VAR NAME): the environment of the test NAME: the
# locale, and a home of its own in the build tree with its settings, data,
# cache and runtime folders and its user data-source file, so that nothing the
# test or a program it starts does reaches the home of whoever runs the tests.
# Tests that need a fresh home make their own.
function(hollisk_test_environment var name)
  set(home ${CMAKE_BINARY_DIR}/test-homes/${name})
  file(MAKE_DIRECTORY ${home}/.runtime)
  file(CHMOD ${home}/.runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(${var}
    "LC_ALL=en_US.UTF-8" "HOME=${home}" "XDG_CONFIG_HOME=${home}/.config" "XDG_DATA_HOME=${home}/.local/share"
    "XDG_CACHE_HOME=${home}/.cache" "XDG_RUNTIME_DIR=${home}/.runtime" "ODBCINI=${home}/.odbc.ini"
    "ODBCSYSINI=${HOLLISK_TEST_ODBC_DIR}"
    PARENT_SCOPE)
endfunction()

# Tests that bind the engine's event ports (30001-30100) take this lock, so two
# of them never race for the same range under ctest --parallel.
set(HOLLISK_EVENT_PORTS_LOCK RESOURCE_LOCK engine_event_ports)

function(_hollisk_test_common name kind)
  cmake_parse_arguments(T "" "TIMEOUT" "LABELS;SOURCES;LIBRARIES;ENVIRONMENT;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBRARIES})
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
