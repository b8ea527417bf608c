# quorvel_windows: the calculator's Qt windows (every app/C<Name>.cpp, the window classes), the
# clipboard hand-off and the start-up's font warm-up; the quorvel executable runs them.
file(GLOB quorvel_window_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/C[A-Z]*.cpp)
add_library(quorvel_windows STATIC
    ${quorvel_window_sources}
    ${CMAKE_CURRENT_LIST_DIR}/ClipboardText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontWarmUp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BusWarmUp.cpp
)
target_include_directories(quorvel_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvel_windows PUBLIC
    Qt6::Widgets quorvel_controls quorvel_engine quorvel_services quorvel_update_loader)

# Qt itself reads the fonts through fontconfig where there is one; loading its configuration
# early needs its header, nothing more at run time.
find_package(Fontconfig QUIET)
if(Fontconfig_FOUND)
    target_link_libraries(quorvel_windows PRIVATE Fontconfig::Fontconfig Threads::Threads)
    set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/FontWarmUp.cpp
        PROPERTIES COMPILE_DEFINITIONS QUORVEL_HAVE_FONTCONFIG=1)
else()
    target_link_libraries(quorvel_windows PRIVATE Threads::Threads)
endif()

# Where the toolkit talks to a session bus, the start-up opens that connection early.
find_package(Qt6 QUIET COMPONENTS DBus)
if(TARGET Qt6::DBus)
    target_link_libraries(quorvel_windows PRIVATE Qt6::DBus)
    set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/BusWarmUp.cpp
        PROPERTIES COMPILE_DEFINITIONS QUORVEL_HAVE_QTDBUS=1)
endif()

add_executable(quorvel ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
# Help > Update loads its module from beside the executable, so building the calculator builds
# the module too. The module's directory is read after this one: the dependency names a target
# that exists only by the end of the configuration, which is when CMake resolves it.
add_dependencies(quorvel quorvel_update_module)
target_link_libraries(quorvel PRIVATE quorvel_windows)
