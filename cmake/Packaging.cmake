# The Debian package that `make package` builds from the install rules.
set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_CONTACT "The Tarvelo developers <tarvelo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-player dice game with a Portuguese interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Two people share one screen and throw two dice in turn; the difference\nof the faces decides who takes chips from a pile of 30. The program\nkeeps the tally of the matches played during one run.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Nothing in the shared libraries names these: every text asks for a font
# that Debian cannot ship, whose free look-alike stands in for it, and Qt's
# own texts are read in Portuguese from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, qt6-translations-l10n")
# Without it Qt draws through XWayland on a Wayland desktop; with it, natively.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

# The same sources give the same package: cpack gives every file the time
# of the last commit (PackageTime.cmake), and xz, unlike gzip, writes no
# time of its own into the archives.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_TARVELO_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake)

include(CPack)
