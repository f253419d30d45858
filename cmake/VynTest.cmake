# vyn_add_test(<name> SOURCES <files...> LIBS <targets...> LABELS <labels...> [TIMEOUT <s>] [ENV <k=v...>])
# One QtTest executable registered with CTest, always with a label and a timeout.
function(vyn_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT;WRAPPER" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
    if(NOT T_LABELS)
        message(FATAL_ERROR "test ${name} needs LABELS")
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    target_compile_definitions(${name} PRIVATE
        VYN_SHARED_DIR="${CMAKE_SOURCE_DIR}/../shared"
        VYN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        VYN_BINARY_DIR="${CMAKE_BINARY_DIR}")
    # WRAPPER: a script that prepares what the test runs in (a display of its own) and then runs it.
    if(T_WRAPPER)
        add_test(NAME ${name} COMMAND ${T_WRAPPER} $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT})
    if(T_ENV)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${T_ENV}")
    endif()
endfunction()
