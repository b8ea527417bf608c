# quorvel_services: the toolkit-free services of the calculator (files beside the executable,
# settings and history, version text, opening web pages). No Qt here.
add_library(quorvel_services STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ScanReal.cpp
)
target_include_directories(quorvel_services PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# Plain C++: keep the toolkit's code generators away.
set_target_properties(quorvel_services PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
