# Checks that every include in src/ points down the layers of the program:
#   cmake -DSOURCE_DIR=<tree>/src -P CheckLayers.cmake
# Each folder names the folders it may include from; a quoted include of any
# other folder, a Qt header outside the window and the executable, or an
# office header outside the office layer is reported with its file and line,
# and the script fails. The picture it enforces is the one the README's
# Layout describes.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: SOURCE_DIR is not set")
endif()

# The layers below a folder, the folder itself included. The two platform
# layers know nothing of loggers or protocols; a generator never reaches the
# other generator, its platform layer or the shell.
set(base system text)
set(allowed_system system)
set(allowed_text ${base})
set(allowed_report ${base} report)
set(allowed_export ${allowed_report} export)
set(allowed_options ${allowed_export} options)
set(allowed_protocol ${allowed_options} protocol)
set(allowed_uOpenOffice ${base} uOpenOffice)
set(allowed_excel ${base} excel)
set(allowed_protocol_oo ${allowed_protocol} uOpenOffice protocol_oo)
set(allowed_protocol_excel ${allowed_protocol} excel protocol_excel)
set(allowed_shell_launch ${allowed_protocol} uOpenOffice excel protocol_oo protocol_excel
    shell/launch)
set(allowed_shell_cli ${allowed_shell_launch} shell/cli)
set(allowed_shell_ui ${allowed_shell_launch} shell/ui)
set(allowed_app ${allowed_shell_launch} shell/cli shell/ui app)

set(layers system text report export options protocol uOpenOffice excel protocol_oo
    protocol_excel shell/launch shell/cli shell/ui app)
set(qt_layers shell/ui app)
set(office_layers uOpenOffice)

set(problems "")
foreach(layer IN LISTS layers)
  string(REPLACE "/" "_" key "${layer}")
  set(allowed ${allowed_${key}})
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(target "${CMAKE_MATCH_1}")
        if(NOT target MATCHES "/")
          continue()  # a header beside the file
        endif()
        set(folder "")
        foreach(candidate IN LISTS layers)
          if(target MATCHES "^${candidate}/")
            set(folder "${candidate}")
          endif()
        endforeach()
        if(folder STREQUAL "")
          continue()  # not one of the program's folders (a generated or outside header)
        endif()
        if(NOT folder IN_LIST allowed)
          string(APPEND problems "  ${shown}: includes \"${target}\" (${layer} may not use ${folder})\n")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*)>")
        if(NOT layer IN_LIST qt_layers)
          string(APPEND problems "  ${shown}: includes <${CMAKE_MATCH_1}> (only the window uses Qt)\n")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<((com/sun/star|cppu|cppuhelper|rtl|osl|uno|sal)/[^>]*)>")
        if(NOT layer IN_LIST office_layers)
          string(APPEND problems "  ${shown}: includes <${CMAKE_MATCH_1}> (only the office layer uses the office's headers)\n")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes that point up or across the layers:\n${problems}")
endif()
message(STATUS "CheckLayers: every include points down")
