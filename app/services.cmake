# quorvel_services: the toolkit-free services of the calculator (files beside the executable,
# settings and history, version text, opening web pages). No Qt here.
add_library(quorvel_services STATIC
    ${CMAKE_CURRENT_LIST_DIR}/AppFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChildProcess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HistoryList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LaunchCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModuleDir.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScanReal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SessionBusLookup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UrlLauncher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VersionInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WebAddresses.cpp
)
target_include_directories(quorvel_services PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# The product version is compiled in from the project version.
target_compile_definitions(quorvel_services PRIVATE
    QUORVEL_VERSION_MAJOR=${Quorvel_VERSION_MAJOR}
    QUORVEL_VERSION_MINOR=${Quorvel_VERSION_MINOR}
    QUORVEL_VERSION_PATCH=${Quorvel_VERSION_PATCH}
    QUORVEL_VERSION_TWEAK=${Quorvel_VERSION_TWEAK}
)
# The URL launcher reaps its children on threads of their own.
target_link_libraries(quorvel_services PUBLIC Threads::Threads)
# Plain C++: keep the toolkit's code generators away.
set_target_properties(quorvel_services PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
# Files of a copy installed into the configured prefix stay out of it; only the one source that
# decides where the files live needs the prefix, so changing it rebuilds nothing else.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/AppFiles.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS QUORVEL_INSTALL_PREFIX="${CMAKE_INSTALL_PREFIX}")
