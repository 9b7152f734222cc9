# `cmake --install` gives the two libraries, their headers and texts, and the package for find_package(Quillon).

include(CMakePackageConfigHelpers)

# The platform finds the texts by its own place, so lib/ and share/ stand side by side on every system.
set_target_properties(Quillon PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(ZOLPlatform PROPERTIES EXPORT_NAME Platform)
install(TARGETS Quillon ZOLPlatform EXPORT Quillon LIBRARY DESTINATION lib INCLUDES DESTINATION include/Quillon)

install(DIRECTORY HUXUI/PublicInterfaces/ DESTINATION include/Quillon)
install(DIRECTORY platform DESTINATION include/Quillon
    FILES_MATCHING PATTERN *.h PATTERN src EXCLUDE PATTERN resources EXCLUDE)
install(DIRECTORY HUXUI/resources/ DESTINATION share/quillon/HUXUI)
install(DIRECTORY platform/resources/ DESTINATION share/quillon/platform)

install(EXPORT Quillon NAMESPACE Quillon:: FILE QuillonConfig.cmake DESTINATION lib/cmake/Quillon)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuillonConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuillonConfigVersion.cmake DESTINATION lib/cmake/Quillon)
