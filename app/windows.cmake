# quorvel_windows: the calculator's Qt windows (every app/C<Name>.cpp, the window classes) and
# the clipboard hand-off; the quorvel executable runs them.
file(GLOB quorvel_window_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/C[A-Z]*.cpp)
add_library(quorvel_windows STATIC
    ${quorvel_window_sources}
    ${CMAKE_CURRENT_LIST_DIR}/ClipboardText.cpp
)
target_include_directories(quorvel_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvel_windows PUBLIC
    Qt6::Widgets quorvel_controls quorvel_engine quorvel_services quorvel_update_ui)

add_executable(quorvel ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(quorvel PRIVATE quorvel_windows)
