# The LibreOffice C++ UNO SDK as an interface target. The SDK ships no C++
# headers for the office's own types, so cppumaker generates them into the
# build tree from the installed type libraries.

set(KORVALD_LO_PROGRAM_DIR /usr/lib/libreoffice/program CACHE PATH
    "Program folder of the installed LibreOffice")
set(KORVALD_LO_SDK_DIR /usr/lib/libreoffice/sdk CACHE PATH "LibreOffice SDK folder")

find_program(KORVALD_CPPUMAKER cppumaker HINTS ${KORVALD_LO_SDK_DIR}/bin NO_DEFAULT_PATH)
if(NOT KORVALD_CPPUMAKER)
  message(FATAL_ERROR "cppumaker not found in ${KORVALD_LO_SDK_DIR}/bin (install libreoffice-dev)")
endif()

set(KORVALD_UNO_TYPE_LIBRARIES
    ${KORVALD_LO_PROGRAM_DIR}/types.rdb ${KORVALD_LO_PROGRAM_DIR}/types/offapi.rdb)
set(KORVALD_UNO_HEADER_DIR ${CMAKE_BINARY_DIR}/generated/uno)
set(KORVALD_UNO_HEADER_STAMP ${KORVALD_UNO_HEADER_DIR}/.generated)

# cppumaker fails on a relative output folder, so the path stays absolute.
add_custom_command(
  OUTPUT ${KORVALD_UNO_HEADER_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVALD_UNO_HEADER_DIR}
  COMMAND ${KORVALD_CPPUMAKER} -Gc -O${KORVALD_UNO_HEADER_DIR} ${KORVALD_UNO_TYPE_LIBRARIES}
  COMMAND ${CMAKE_COMMAND} -E touch ${KORVALD_UNO_HEADER_STAMP}
  DEPENDS ${KORVALD_UNO_TYPE_LIBRARIES}
  COMMENT "Generating C++ headers of the office's UNO types"
  VERBATIM)
add_custom_target(korvald_uno_headers DEPENDS ${KORVALD_UNO_HEADER_STAMP})

add_library(korvald_uno_sdk INTERFACE)
target_include_directories(korvald_uno_sdk SYSTEM INTERFACE
  /usr/include/libreoffice ${KORVALD_UNO_HEADER_DIR})
target_compile_definitions(korvald_uno_sdk INTERFACE LINUX UNX GCC CPPU_ENV=gcc3)
target_link_directories(korvald_uno_sdk INTERFACE ${KORVALD_LO_SDK_DIR}/lib)
target_link_libraries(korvald_uno_sdk INTERFACE
  uno_cppuhelpergcc3 uno_cppu uno_salhelpergcc3 uno_sal)
target_link_options(korvald_uno_sdk INTERFACE
  "LINKER:-rpath-link,${KORVALD_LO_PROGRAM_DIR}" "LINKER:-rpath,${KORVALD_LO_PROGRAM_DIR}")
