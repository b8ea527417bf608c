# Unit tests of quorvel_services: real files in temporary directories, real processes.
add_executable(services_tests
    ${CMAKE_CURRENT_LIST_DIR}/services_app_files_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/services_file_store_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/services_history_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/services_launch_command_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/services_module_dir_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/services_profile_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/services_scan_real_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/services_session_bus_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/services_url_launcher_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/services_url_process_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/services_version_tests.cpp
)
target_link_libraries(services_tests PRIVATE quorvel_services GTest::gtest_main)
set_target_properties(services_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
gtest_discover_tests(services_tests)
