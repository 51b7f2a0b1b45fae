# hollisk_add_layer(NAME)
#
# One layer of the wizard: a static library whose sources include from the
# source root ("app/x.h"), with its link check beside it.
#
# A static library links even when it calls into a layer above it; the call
# only fails in a program that links the lower layer without the upper one.
# The link check is that program: it takes every object of the layer (whole
# archive) and nothing but what the layer itself links, so a call into a
# higher layer leaves an undefined symbol and the build stops there.
function(hollisk_add_layer name)
  add_library(${name} STATIC)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})

  set(check_main ${CMAKE_BINARY_DIR}/layer-link-checks/main.cpp)
  file(CONFIGURE OUTPUT ${check_main} CONTENT "int main() { return 0; }\n")
  add_executable(${name}_link_check ${check_main})
  target_link_libraries(${name}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
  set_target_properties(${name}_link_check PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer-link-checks)
endfunction()
