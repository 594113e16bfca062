# What `cmake --install` puts where, and the packages CPack makes of it. Two
# components: the program (with the README), and what a developer builds on:
# the header, its CMake package, its pkg-config file and debugger support.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

if(WIN32)
    # A Windows download: the .exe and its README side by side.
    set(program_dir .)
    set(readme_dir .)
else()
    set(program_dir ${CMAKE_INSTALL_BINDIR})
    set(readme_dir ${CMAKE_INSTALL_DOCDIR})
endif()
install(TARGETS checked-vector-demo RUNTIME DESTINATION ${program_dir} COMPONENT program)
install(FILES README.md DESTINATION ${readme_dir} COMPONENT program)

# Header only, so nothing here depends on the architecture: all of it goes
# under share/.
set(package_dir ${CMAKE_INSTALL_DATADIR}/cmake/checked-vector)
install(TARGETS suvector EXPORT checked-vector-targets FILE_SET HEADERS COMPONENT development)
install(EXPORT checked-vector-targets NAMESPACE checked-vector::
    DESTINATION ${package_dir} COMPONENT development)
write_basic_package_version_file(checked-vector-config-version.cmake
    COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES cmake/checked-vector-config.cmake
    ${PROJECT_BINARY_DIR}/checked-vector-config-version.cmake
    DESTINATION ${package_dir} COMPONENT development)

configure_file(cmake/checked-vector.pc.in checked-vector.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/checked-vector.pc
    DESTINATION ${CMAKE_INSTALL_DATADIR}/pkgconfig COMPONENT development)

install(FILES debugger/suVector_printers.py debugger/suVector.natvis
    DESTINATION ${CMAKE_INSTALL_DATADIR}/checked-vector COMPONENT development)

set(CPACK_PACKAGE_NAME checked-vector)
set(CPACK_PACKAGE_VENDOR "checked-vector developers")
set(CPACK_PACKAGE_CONTACT "checked-vector developers")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND NOT WIN32)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE i386)  # dpkg would name the build host's
endif()
if(WIN32)
    # Whoever downloads the Windows program wants the program.
    set(CPACK_GENERATOR ZIP)
    set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};program;/")
else()
    set(CPACK_GENERATOR TGZ DEB)
endif()
include(CPack)
