# Fails when the sources hold a translatable text that a catalogue lacks, or a
# catalogue keeps a text the sources no longer have: lupdate runs, the way the
# hollisk_gui_lupdate target runs it, on a copy of each catalogue, and the copy
# must come out unchanged.
#
#   cmake -DLUPDATE=... -DPROJECT=...project.cmake -DOPTIONS=... -DTS_FILES=... -DWORK_DIR=... -P catalogue_in_step.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copies "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  configure_file("${ts}" "${WORK_DIR}/${name}" COPYONLY)
  list(APPEND copies "${WORK_DIR}/${name}")
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${PROJECT}" "-DOUT_FILE=${WORK_DIR}/project.json"
                        -P "${GENERATOR}"
                RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
  message(FATAL_ERROR "cannot write the lupdate project file")
endif()
execute_process(COMMAND "${LUPDATE}" -project "${WORK_DIR}/project.json" ${OPTIONS} -ts ${copies}
                RESULT_VARIABLE updated OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT updated EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
set(stale "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ts}" "${WORK_DIR}/${name}" RESULT_VARIABLE differs)
  if(differs)
    execute_process(COMMAND diff -u "${ts}" "${WORK_DIR}/${name}" OUTPUT_VARIABLE difference)
    message("${difference}")
    list(APPEND stale "${name}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "Out of step with the sources: ${stale}\n${output}\n"
                      "Run `cmake --build build --target hollisk_gui_lupdate` and translate what it adds.")
endif()
