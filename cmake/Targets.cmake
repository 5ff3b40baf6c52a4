# The kinds of target. Each takes its files from the calling folder: include/ (exported headers), source/ and tests/.

include(GoogleTest)

# bin/ has the shape of an installation. What is never installed goes to bench/ and testbin/ beside it.
set(VANTOR_BIN_DIR "${PROJECT_BINARY_DIR}/bin")
set(VANTOR_BENCH_DIR "${PROJECT_BINARY_DIR}/bench")
set(VANTOR_TEST_DIR "${PROJECT_BINARY_DIR}/testbin")

function(_vantor_place target folder)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${folder}" LIBRARY_OUTPUT_DIRECTORY "${folder}")
endfunction()

function(_vantor_executable target)
    add_executable(${target} ${ARGN})
    if(VANTOR_SANITIZE)
        target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp")
    endif()
endfunction()

function(_vantor_install target)
    _vantor_place(${target} "${VANTOR_BIN_DIR}")
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${target} RUNTIME DESTINATION bin LIBRARY DESTINATION bin)
endfunction()

# vantor_library(<name> [OBJECT | STATIC] [MOC] [PUBLIC <libraries>] [PRIVATE <libraries>])
#
# Without a kind it is a shared library of the product. MOC is for folders that have Q_OBJECT classes or .qrc files.
# A source/main.cpp is left to vantor_program().
function(vantor_library name)
    cmake_parse_arguments(ARG "OBJECT;STATIC;MOC" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS source/*.cpp source/*.h source/*.qrc include/*.h)
    list(FILTER files EXCLUDE REGEX "/source/(.*/)?main\\.cpp$")
    if(ARG_OBJECT)
        add_library(${name} OBJECT ${files})
    elseif(ARG_STATIC)
        add_library(${name} STATIC ${files})
    else()
        add_library(${name} SHARED ${files})
        _vantor_install(${name})
    endif()
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC} AUTORCC ${ARG_MOC})
    target_include_directories(${name} PUBLIC include PRIVATE source)
    target_link_libraries(${name} PUBLIC SharedHeaders ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# vantor_program(<name> [BENCH] SOURCES <files> LIBRARIES <libraries>)
function(vantor_program name)
    cmake_parse_arguments(ARG "BENCH" "" "SOURCES;LIBRARIES" ${ARGN})
    _vantor_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE source)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    if(ARG_BENCH)
        _vantor_place(${name} "${VANTOR_BENCH_DIR}")
    else()
        _vantor_install(${name})
    endif()
endfunction()

# vantor_tests(<name> [FOLDER <folder>] [MOC] LIBRARIES <libraries> [DEPENDS <targets>])
#
# One test program from the files below <folder> (default: tests), labelled <name>. CTest runs every case in a
# process of its own, and once more the whole program in one process, labelled "whole", so that a case that leaves
# state behind for the next is caught. The whole run shuffles the cases, so that it finds what a fixed order hides;
# the output names the seed, which --gtest_random_seed repeats. DEPENDS names what is loaded or started.
function(vantor_tests name)
    cmake_parse_arguments(ARG "MOC" "FOLDER" "LIBRARIES;DEPENDS" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER tests)
    endif()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp ${ARG_FOLDER}/*.h)
    _vantor_executable(${name} ${files})
    _vantor_place(${name} "${VANTOR_TEST_DIR}")
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC})
    target_include_directories(${name} PRIVATE source ${ARG_FOLDER})
    # Optimising the test bodies costs more build time than it saves.
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE TestSupport ${ARG_LIBRARIES})
    if(ARG_DEPENDS)
        add_dependencies(${name} ${ARG_DEPENDS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES PROPERTIES LABELS ${name})
    add_test(NAME ${name}.whole COMMAND ${name} --gtest_shuffle)
    set_tests_properties(${name}.whole PROPERTIES LABELS whole)
endfunction()
