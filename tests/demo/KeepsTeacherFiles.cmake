cmake_minimum_required(VERSION 3.22)
# Assembling the demo installation into a folder that already holds a teacher's store and menu file
# must leave them as they were, and write only what is missing.
# Called by CTest with STORE_TOOL, DEMO_SRC, SCRIPT and WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/Data)
file(WRITE ${WORK}/Data/Meniu.cds "mokytojo meniu lentelė")
file(WRITE ${WORK}/meniu.mnu "Mokytojo meniu\r\n")
file(WRITE ${WORK}/TILVORA.INI "[Fonas]\r\nFono failas=Fonas3\r\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSTORE_TOOL=${STORE_TOOL} -DDEMO_SRC=${DEMO_SRC} -DDEMO_DIR=${WORK}
                        -P ${SCRIPT} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "assembling failed")
endif()
# Compared byte for byte (as hexadecimal, so line ends count too).
function(expect_unchanged path expected)
  file(READ ${path} actual HEX)
  string(HEX "${expected}" wanted)
  if(NOT actual STREQUAL wanted)
    message(FATAL_ERROR "a teacher's file was overwritten: ${path}")
  endif()
endfunction()
expect_unchanged(${WORK}/Data/Meniu.cds "mokytojo meniu lentelė")
expect_unchanged(${WORK}/meniu.mnu "Mokytojo meniu\r\n")
expect_unchanged(${WORK}/TILVORA.INI "[Fonas]\r\nFono failas=Fonas3\r\n")
foreach(table Teorija TestPabr Nesioj TestLang PaprTest PaprAtsa)
  if(NOT EXISTS ${WORK}/Data/${table}.cds)
    message(FATAL_ERROR "Data/${table}.cds was not written")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})

