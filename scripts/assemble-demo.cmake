cmake_minimum_required(VERSION 3.22)
# Writes the demo store and menu file into the demo installation, only where they are missing.
# Called by the build with STORE_TOOL, DEMO_SRC and DEMO_DIR.
file(MAKE_DIRECTORY ${DEMO_DIR}/Data)
foreach(table Meniu Teorija TestPabr Nesioj TestLang PaprTest PaprAtsa)
  if(NOT EXISTS ${DEMO_DIR}/Data/${table}.cds)
    execute_process(COMMAND ${STORE_TOOL} load ${DEMO_SRC}/store/${table}.json ${DEMO_DIR}/Data/${table}.cds
                    RESULT_VARIABLE rc)
    if(rc)
      message(FATAL_ERROR "Cannot compile ${DEMO_SRC}/store/${table}.json")
    endif()
  endif()
endforeach()
if(NOT EXISTS ${DEMO_DIR}/meniu.mnu)
  execute_process(COMMAND ${STORE_TOOL} menu ${DEMO_SRC}/meniu.txt ${DEMO_DIR}/meniu.mnu RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "Cannot write the demo menu file")
  endif()
endif()
