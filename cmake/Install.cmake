# `cmake --install` gives the two libraries, their headers and texts, and the package for find_package(Quillon); its
# component User adds the scripted user and the workbench that it drives, for a command's tests.

include(CMakePackageConfigHelpers)

# The platform finds the texts by its own place, so lib/ and share/ stand side by side on every system.
set_target_properties(Quillon QuillonUser PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(ZOLPlatform PROPERTIES EXPORT_NAME Platform)
set_target_properties(QuillonUser PROPERTIES EXPORT_NAME User)

install(TARGETS Quillon ZOLPlatform EXPORT Quillon LIBRARY DESTINATION lib INCLUDES DESTINATION include/Quillon)
install(DIRECTORY HUXUI/PublicInterfaces/ DESTINATION include/Quillon)
install(DIRECTORY platform DESTINATION include/Quillon
    FILES_MATCHING PATTERN *.h PATTERN src EXCLUDE PATTERN resources EXCLUDE)
install(DIRECTORY HUXUI/resources/ DESTINATION share/quillon/HUXUI)
install(DIRECTORY platform/resources/ DESTINATION share/quillon/platform)
install(EXPORT Quillon NAMESPACE Quillon:: FILE QuillonTargets.cmake DESTINATION lib/cmake/Quillon)

# The scripted user knows the platform alone, and none of the sample commands: a command gives itself its button with
# a `SampleCommand`.
install(TARGETS QuillonUser EXPORT QuillonUser COMPONENT User LIBRARY DESTINATION lib
    INCLUDES DESTINATION include/Quillon)
install(DIRECTORY workbench/user DESTINATION include/Quillon/workbench COMPONENT User
    FILES_MATCHING PATTERN *.h PATTERN journeys EXCLUDE PATTERN random EXCLUDE)
install(FILES workbench/commands/SampleCommand.h DESTINATION include/Quillon/workbench/commands COMPONENT User)
install(EXPORT QuillonUser NAMESPACE Quillon:: FILE QuillonUserTargets.cmake DESTINATION lib/cmake/Quillon
    COMPONENT User)

install(FILES cmake/QuillonConfig.cmake DESTINATION lib/cmake/Quillon)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuillonConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuillonConfigVersion.cmake DESTINATION lib/cmake/Quillon)
