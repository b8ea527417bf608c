# Window tests: each tests/app/test_C<Name>.cpp is a program of its own over quorvel_windows,
# run on the offscreen platform.
file(GLOB window_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/test_C*.cpp)
foreach(source ${window_test_sources})
    get_filename_component(name ${source} NAME_WE)
    add_executable(app_${name} ${source})
    target_link_libraries(app_${name} PRIVATE quorvel_windows qt_gtest_main)
    add_test(NAME app_${name} COMMAND app_${name})
    set_tests_properties(app_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()

# The Update command loads the update dialog from its module, so the module is built with the
# window tests.
if(TARGET quorvel_update_module)
    add_dependencies(app_test_CQuorvelDlg quorvel_update_module)
endif()
