# Installing Korvald as a desktop program, and its Debian package:
# `cmake --install build` or `scripts/package.sh`.
include(GNUInstallDirs)

set(KORVALD_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(KORVALD_STAGED ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS korvald RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/examples/sample-export.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/korvald)
set(KORVALD_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/korvald)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${KORVALD_PACKAGING}/copyright
        DESTINATION ${KORVALD_DOCDIR})
install(FILES ${KORVALD_PACKAGING}/korvald.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KORVALD_PACKAGING}/icons/korvald.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${KORVALD_PACKAGING}/icons/${size}x${size}/korvald.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# The program's run path names the office's program folder (see there).
install(FILES ${KORVALD_PACKAGING}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME korvald)
# Installing installs what is built: scripts/package.sh builds the program and
# its documents alone, not the tests and bench programs.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# Compressed as Debian keeps them, without a time stamp inside.
find_program(GZIP gzip REQUIRED)
configure_file(${KORVALD_PACKAGING}/changelog.in ${KORVALD_STAGED}/changelog @ONLY)
add_custom_command(OUTPUT ${KORVALD_STAGED}/changelog.gz
  COMMAND ${GZIP} -9nfk ${KORVALD_STAGED}/changelog
  DEPENDS ${KORVALD_STAGED}/changelog)
set(KORVALD_DOCUMENTS ${KORVALD_STAGED}/changelog.gz)
install(FILES ${KORVALD_STAGED}/changelog.gz DESTINATION ${KORVALD_DOCDIR})

# The manual page, made from the program's own help at build time (not in the
# sanitizer and fuzzing builds, whose program is no installed one).
if(NOT KORVALD_SANITIZE AND NOT KORVALD_FUZZ)
  find_program(HELP2MAN help2man)
  if(NOT HELP2MAN)
    message(FATAL_ERROR "help2man is missing: scripts/setup.sh installs it")
  endif()
  add_custom_command(OUTPUT ${KORVALD_STAGED}/commands.h2m
    COMMAND ${CMAKE_COMMAND} -DKORVALD=$<TARGET_FILE:korvald>
            -DOUT=${KORVALD_STAGED}/commands.h2m -P ${CMAKE_SOURCE_DIR}/cmake/ManualCommands.cmake
    DEPENDS korvald ${CMAKE_SOURCE_DIR}/cmake/ManualCommands.cmake)
  add_custom_command(OUTPUT ${KORVALD_STAGED}/korvald.1.gz
    COMMAND ${HELP2MAN} --no-info --section=1
            "--name=protocols of DS1921 temperature logger exports"
            --include=${KORVALD_PACKAGING}/korvald.h2m --include=${KORVALD_STAGED}/commands.h2m
            --output=${KORVALD_STAGED}/korvald.1 $<TARGET_FILE:korvald>
    COMMAND ${GZIP} -9nf ${KORVALD_STAGED}/korvald.1
    DEPENDS korvald ${KORVALD_PACKAGING}/korvald.h2m ${KORVALD_STAGED}/commands.h2m)
  list(APPEND KORVALD_DOCUMENTS ${KORVALD_STAGED}/korvald.1.gz)
  install(FILES ${KORVALD_STAGED}/korvald.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
add_custom_target(korvald_documents ALL DEPENDS ${KORVALD_DOCUMENTS})

# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvald)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Korvald team")
set(CPACK_PACKAGE_CONTACT "Korvald team <support@korvald.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "protocols of DS1921 temperature logger exports")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvald turns the text export of DS1921 temperature loggers into a finished
protocol: the setup block, excursion tables, histogram, temperature graph with
optional correction and mean kinetic temperature, as a spreadsheet with charts
and a PDF copy, for one export or a whole batch. It has a window and the
headless commands inspect, report and verify.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://korvald.example")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links come from dpkg-shlibdeps; what it starts or
# loads by name is named here: the headless office's Calc and Writer (or the
# full office) and the fonts its protocols and window are drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libreoffice-calc-nogui | libreoffice-calc, libreoffice-writer-nogui | libreoffice-writer, fonts-liberation2, fonts-crosextra-carlito, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
include(CPack)
