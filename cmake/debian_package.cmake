# `cpack -G DEB` in a build configured with CMAKE_INSTALL_PREFIX=/usr makes
# the Debian package (scripts/make_deb.sh does both and runs lintian on it).
set(PIXELVANE_PACKAGER "Pixelvane developers <pixelvane@example.org>" CACHE STRING
    "The Maintainer field of the Debian package: whoever builds and ships it")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pixelvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PIXELVANE_PACKAGER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program and its module link, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for Windows icons and cursors")
set(CPACK_PACKAGE_DESCRIPTION "Pixelvane draws Windows icons (.ico), cursors (.cur, with a hotspot)
and animated cursors (.ani) of 4 x 4 to 64 x 64 pixels on a magnified canvas,
opens icons, cursors and pictures, and writes X11 cursors and cursor themes.
It also draws the file manager's thumbnails of cursor files.")

# The copyright file and the changelog Debian wants in the package's
# documentation folder, the changelog compressed.
set(PIXELVANE_DEB_DIR ${CMAKE_BINARY_DIR}/debian)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright ${PIXELVANE_DEB_DIR}/copyright COPYONLY)
execute_process(COMMAND date -u -R -d "${PIXELVANE_RELEASE_DATE}"
                OUTPUT_VARIABLE PIXELVANE_RELEASE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${PIXELVANE_DEB_DIR}/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${PIXELVANE_DEB_DIR}/changelog)
install(FILES ${PIXELVANE_DEB_DIR}/copyright ${PIXELVANE_DEB_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
