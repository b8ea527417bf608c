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

# The start-up's warm-ups run before the application object, so each test has a main of its own.
if(TARGET Qt6::DBus)
    add_executable(app_test_BusWarmUp ${CMAKE_CURRENT_LIST_DIR}/test_BusWarmUp.cpp)
    target_link_libraries(app_test_BusWarmUp PRIVATE quorvel_windows Qt6::DBus GTest::gtest)
    find_program(DBUS_RUN_SESSION dbus-run-session REQUIRED)
    add_test(NAME app_test_BusWarmUp_with_bus
        COMMAND ${DBUS_RUN_SESSION} -- $<TARGET_FILE:app_test_BusWarmUp>)
    add_test(NAME app_test_BusWarmUp_without_bus COMMAND app_test_BusWarmUp)
    set_tests_properties(app_test_BusWarmUp_without_bus PROPERTIES ENVIRONMENT_MODIFICATION
        "DBUS_SESSION_BUS_ADDRESS=unset:;DISPLAY=unset:;XDG_RUNTIME_DIR=set:${CMAKE_CURRENT_BINARY_DIR}/no-runtime-dir")
endif()
find_package(Fontconfig QUIET)
if(Fontconfig_FOUND)
    add_executable(app_test_FontWarmUp ${CMAKE_CURRENT_LIST_DIR}/test_FontWarmUp.cpp)
    target_link_libraries(app_test_FontWarmUp PRIVATE
        quorvel_windows Fontconfig::Fontconfig GTest::gtest ${CMAKE_DL_LIBS})
    # The toolkit's library must find the test's own FcFontList before fontconfig's.
    set_target_properties(app_test_FontWarmUp PROPERTIES ENABLE_EXPORTS ON)
    add_test(NAME app_test_FontWarmUp COMMAND app_test_FontWarmUp)
endif()
