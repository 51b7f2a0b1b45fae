# Every dependency comes from a Debian package that scripts/setup installs.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(PCRE REQUIRED IMPORTED_TARGET libpcre)
find_package(utf8cpp REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS system filesystem regex)
find_package(GTest REQUIRED)

# RapidJSON is header-only; Debian's config file gives include dirs, not a target.
find_package(RapidJSON REQUIRED)
if(NOT TARGET RapidJSON)
  add_library(RapidJSON INTERFACE IMPORTED)
  target_include_directories(RapidJSON INTERFACE ${RAPIDJSON_INCLUDE_DIRS})
endif()

if(NOT HOLLISK_LIBRARIES_ONLY)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Widgets Xml Core5Compat Svg SvgWidgets Test LinguistTools)
  find_package(Qt6Keychain REQUIRED)
  pkg_check_modules(ODBC REQUIRED IMPORTED_TARGET odbc)
  find_library(ODBCINST_LIBRARY odbcinst REQUIRED)
endif()
