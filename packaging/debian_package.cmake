# The Debian package: `cpack` in a build folder configured with
# -DCMAKE_INSTALL_PREFIX=/usr writes arbex_<version>_<arch>.deb holding what
# `cmake --install` installs (scripts/package.sh does both). Installing it
# with apt brings in the libraries it needs; Debian's own triggers then
# update the desktop's menu, file-type and manual page databases.
include(GNUInstallDirs)

# Debian keeps a package's documents under its package name: the copyright
# file and the changelog, which Debian's policy wants gzipped and, for a
# package made by the program's own developers (its version has no Debian
# revision), named changelog.gz.
set(ARBEX_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/arbex)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${ARBEX_PACKAGE_DOC_DIR})
find_program(GZIP gzip REQUIRED)
set(arbex_changelog ${CMAKE_CURRENT_LIST_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arbex_changelog})
execute_process(COMMAND ${GZIP} -9nc ${arbex_changelog} OUTPUT_FILE ${CMAKE_BINARY_DIR}/changelog.gz
                RESULT_VARIABLE gzip_status)
if(NOT gzip_status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${arbex_changelog}")
endif()
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${ARBEX_PACKAGE_DOC_DIR})
if(ARBEX_GUI)
  # The PDF manual where a reader of /usr/share/doc looks for it.
  file(CREATE_LINK ../../arbex/arbex-manual.pdf ${CMAKE_BINARY_DIR}/arbex-manual.pdf.link SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/arbex-manual.pdf.link DESTINATION ${ARBEX_PACKAGE_DOC_DIR}
          RENAME arbex-manual.pdf)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arbex)
# The project has no mail domain of its own: ".invalid" (RFC 2606) marks
# the address as one that reaches nobody, rather than borrowing a real domain.
set(ARBEX_MAINTAINER "ARBEX developers <arbex@arbex.invalid>")
set(CPACK_PACKAGE_VENDOR "ARBEX developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(ARBEX_PACKAGE_SUMMARY "stand simulator for Appalachian mixed hardwoods")
set(ARBEX_PACKAGE_DESCRIPTION
"ARBEX describes a stand by its stand table (trees per acre by species and
1-inch DBH class), thins it automatically to a residual basal area or by
hand, and projects it 1 to 10 years forward, with stand, stock, biomass and
trees-removed tables at every step. It is a Qt program with a user manual
(help window and PDF), and arbex-batch runs the same model from the command
line, one stand or a whole inventory.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ARBEX_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages come from dpkg-shlibdeps (dpkg-dev). The tables
# ask for "Courier New", which fontconfig gives as Liberation Mono.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# The About box opens the PDF manual with the desktop's viewer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

if(ARBEX_PYTHON)
  # A second package, python3-arbex, of the Python module (the install
  # component python), beside arbex (every other file). Each package's
  # fields are its own; its description's first line is its summary.
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL arbex python)
  set(CPACK_DEBIAN_ARBEX_PACKAGE_NAME arbex)
  set(CPACK_DEBIAN_ARBEX_DESCRIPTION "${ARBEX_PACKAGE_SUMMARY}\n${ARBEX_PACKAGE_DESCRIPTION}")
  set(CPACK_DEBIAN_ARBEX_PACKAGE_DEPENDS ${CPACK_DEBIAN_PACKAGE_DEPENDS})
  set(CPACK_DEBIAN_ARBEX_PACKAGE_RECOMMENDS ${CPACK_DEBIAN_PACKAGE_RECOMMENDS})

  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-arbex)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
"Python module of the ARBEX stand simulator
The module arbex runs stands, thinning comparisons and whole inventories
through the model, checks and messages of ARBEX and arbex-batch, and returns
the results as pandas data frames with the columns of the program's CSV
files. arbex.dask runs inventories larger than one machine on a Dask
cluster.")
  # The extension is built for one Python version, whose name it carries.
  set(python_version ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR})
  math(EXPR next_minor "${Python3_VERSION_MINOR} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${python_version}~), python3 (<< ${Python3_VERSION_MAJOR}.${next_minor}), python3-pandas")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS "python3-dask, python3-distributed")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS "python3-matplotlib")
  set(ARBEX_PYTHON_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/python3-arbex)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${ARBEX_PYTHON_DOC_DIR} COMPONENT python)
  install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${ARBEX_PYTHON_DOC_DIR} COMPONENT python)
else()
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${ARBEX_PACKAGE_SUMMARY})
  set(CPACK_PACKAGE_DESCRIPTION ${ARBEX_PACKAGE_DESCRIPTION})
endif()
include(CPack)
