# Build helpers shared by every folder of the project.
#
# Every source folder becomes up to two static libraries:
#   vorlin_<name>     the headless code (QtCore and QtGui only), testable without a display
#   vorlin_<name>_ui  the code that needs QtWidgets; it links vorlin_<name>
# A folder is headless by default. Name the files (base names without extension)
# that need widgets with UI_FILES, or, for a folder that is mostly widgets, name
# the headless ones with HEADLESS_FILES and set MODE UI.

set(VORLIN_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(VORLIN_WERROR)
    list(APPEND VORLIN_WARNINGS -Werror)
endif()

if(VORLIN_SANITIZE)
    set(VORLIN_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(${VORLIN_SANITIZER_FLAGS})
    add_link_options(${VORLIN_SANITIZER_FLAGS})
endif()
if(VORLIN_TSAN)
    add_compile_options(-fsanitize=thread)
    add_link_options(-fsanitize=thread)
endif()

# Every test program links the libraries statically: lld links each in a fraction of
# the default linker's time.
if(VORLIN_LLD)
    add_link_options(-fuse-ld=lld)
endif()

function(vorlin_apply_warnings target)
    get_target_property(_type ${target} TYPE)
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
        target_compile_options(${target} PRIVATE ${VORLIN_WARNINGS})
        target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_BYTEARRAY QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
    endif()
endfunction()

function(_vorlin_make_library target sources)
    set(_has_cpp FALSE)
    foreach(_s IN LISTS sources)
        if(_s MATCHES "\\.cpp$")
            set(_has_cpp TRUE)
        endif()
    endforeach()
    if(_has_cpp)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
        if(VORLIN_FUZZ)
            # Coverage for libFuzzer in every library the fuzz targets link; the targets
            # link the fuzzer itself. The tests link the same libraries and ignore it.
            target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
        endif()
        vorlin_apply_warnings(${target})
        set(${target}_KIND PUBLIC PARENT_SCOPE)
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
        if(sources)
            target_sources(${target} INTERFACE ${sources})
        endif()
        set(${target}_KIND INTERFACE PARENT_SCOPE)
    endif()
endfunction()

# vorlin_folder(<name> <dir> [MODE UI] [UI_FILES ...] [HEADLESS_FILES ...]
#               [DEPS ...] [UI_DEPS ...] [LIBS ...] [UI_LIBS ...] [EXTRA_SOURCES ...])
# DEPS/UI_DEPS name other folders (without the vorlin_ prefix); LIBS/UI_LIBS are plain targets.
function(vorlin_folder name dir)
    cmake_parse_arguments(VF "" "MODE" "UI_FILES;HEADLESS_FILES;DEPS;UI_DEPS;LIBS;UI_LIBS;EXTRA_SOURCES" ${ARGN})
    file(GLOB _all CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    set(_headless "")
    set(_ui "")
    foreach(_f IN LISTS _all)
        get_filename_component(_base ${_f} NAME_WE)
        if(VF_MODE STREQUAL "UI")
            if(_base IN_LIST VF_HEADLESS_FILES)
                list(APPEND _headless ${_f})
            else()
                list(APPEND _ui ${_f})
            endif()
        else()
            if(_base IN_LIST VF_UI_FILES)
                list(APPEND _ui ${_f})
            else()
                list(APPEND _headless ${_f})
            endif()
        endif()
    endforeach()
    list(APPEND _headless ${VF_EXTRA_SOURCES})

    set(_t vorlin_${name})
    _vorlin_make_library(${_t} "${_headless}")
    set(_kind ${${_t}_KIND})
    target_link_libraries(${_t} ${_kind} Qt5::Core Qt5::Gui)
    foreach(_d IN LISTS VF_DEPS)
        target_link_libraries(${_t} ${_kind} vorlin_${_d})
    endforeach()
    if(VF_LIBS)
        target_link_libraries(${_t} ${_kind} ${VF_LIBS})
    endif()

    set(_u vorlin_${name}_ui)
    _vorlin_make_library(${_u} "${_ui}")
    set(_ukind ${${_u}_KIND})
    target_link_libraries(${_u} ${_ukind} ${_t} Qt5::Widgets)
    foreach(_d IN LISTS VF_DEPS)
        target_link_libraries(${_u} ${_ukind} vorlin_${_d}_ui)
    endforeach()
    foreach(_d IN LISTS VF_UI_DEPS)
        target_link_libraries(${_u} ${_ukind} vorlin_${_d}_ui)
    endforeach()
    if(VF_UI_LIBS)
        target_link_libraries(${_u} ${_ukind} ${VF_UI_LIBS})
    endif()
endfunction()

# A test's time limit, which only stops a test that hangs. On a machine whose cores
# other builds keep busy (3 cores at a load of 30), a test gets about a tenth of a core,
# so the limit is more than ten times what the longest entry takes on a quiet core
# (long tests are split into shares for that: vorlin_shards in tests/). The toolkit's
# watchdog of one test function gets as long, less ten seconds to report what hung.
set(VORLIN_TEST_TIMEOUT 1500)
math(EXPR VORLIN_TEST_FUNCTION_TIMEOUT_MS "(${VORLIN_TEST_TIMEOUT} - 10) * 1000")

# What every test and benchmark smoke run is given: offscreen, in the C.UTF-8 locale,
# and the sanitizers' settings. Leaks are looked for in every test; the stacks of
# allocations are taken by the fast unwinder, which is what makes the test set fit a
# small machine (a test that needs full stacks to find a leak's origin can be rerun
# with ASAN_OPTIONS=fast_unwind_on_malloc=0).
set(VORLIN_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;LANGUAGE=;TZ=UTC"
    "VORLIN_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
    "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${PROJECT_SOURCE_DIR}/tests/support/tsan.supp")

# vorlin_tests(<dir relative to tests/> LIBS <targets...>)
# Every <Name>Test.cpp in the folder becomes one Qt Test executable test_<Name>,
# registered with CTest. A <Name>UiTest.cpp also links the _ui variant of each of LIBS. Each test runs offscreen, in the C.UTF-8 locale, with a
# HOME and XDG folders of its own so that no test touches the real user's settings.
function(vorlin_tests dir)
    cmake_parse_arguments(VT "" "" "LIBS;SOURCES" ${ARGN})
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*Test.cpp)
    foreach(_src IN LISTS _tests)
        get_filename_component(_base ${_src} NAME_WE)
        string(REGEX REPLACE "Test$" "" _name ${_base})
        set(_exe test_${_name})
        add_executable(${_exe} ${_src} ${VT_SOURCES})
        # Each test source includes its own moc output and nothing else needs moc: one
        # moc run, instead of the toolkit's automatic scan of the target, which took
        # seconds for each of the hundreds of test programs on every build.
        set_target_properties(${_exe} PROPERTIES AUTOMOC OFF)
        set(_mocdir ${CMAKE_CURRENT_BINARY_DIR}/${_exe}_moc)
        qt5_generate_moc(${_src} ${_mocdir}/${_base}.moc TARGET ${_exe})
        target_sources(${_exe} PRIVATE ${_mocdir}/${_base}.moc)
        target_include_directories(${_exe} PRIVATE ${_mocdir})
        target_link_libraries(${_exe} PRIVATE vorlin_test_support ${VT_LIBS} Qt5::Test)
        # A test named ...UiTest drives widgets: it links the widget variant of its libraries.
        if(_name MATCHES "Ui$")
            target_link_libraries(${_exe} PRIVATE vorlin_test_support_ui)
            foreach(_l IN LISTS VT_LIBS)
                if(TARGET ${_l}_ui)
                    target_link_libraries(${_exe} PRIVATE ${_l}_ui)
                endif()
            endforeach()
        endif()
        vorlin_apply_warnings(${_exe})
        if(VORLIN_SANITIZE)
            # The test code itself does little but call the libraries: unoptimised, it
            # compiles in much less time, and the libraries keep their optimisation.
            target_compile_options(${_exe} PRIVATE -O0)
        endif()
        set(_home ${CMAKE_BINARY_DIR}/testhome/${_name})
        add_test(NAME ${_name} COMMAND ${_exe} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
        # A test function may take as long as the whole test is given (the toolkit's own
        # watchdog would stop a slow one first, on a busy machine with sanitizers on).
        set_tests_properties(${_name} PROPERTIES
            TIMEOUT ${VORLIN_TEST_TIMEOUT}
            ENVIRONMENT "${VORLIN_TEST_ENVIRONMENT};QTEST_FUNCTION_TIMEOUT=${VORLIN_TEST_FUNCTION_TIMEOUT_MS};HOME=${_home};XDG_CONFIG_HOME=${_home}/.config;XDG_DATA_HOME=${_home}/.local/share;XDG_CACHE_HOME=${_home}/.cache;XDG_RUNTIME_DIR=${_home}/.runtime;VORLIN_TEST_HOME=${_home}"
            FIXTURES_REQUIRED vorlin_testhome)
    endforeach()
endfunction()

# vorlin_test_again(<test> <run> [EXE <program>] [ARGS <arguments...>]
#                   [ENVIRONMENT <assignments...>]): registers <run>, the program of <test>
# (or the one named) run again with the arguments given, in the test's environment
# with a home of its own and the assignments given after it (a later one wins).
function(vorlin_test_again name run)
    cmake_parse_arguments(VA "" "EXE" "ARGS;ENVIRONMENT" ${ARGN})
    if(NOT VA_EXE)
        set(VA_EXE test_${name})
    endif()
    get_test_property(${name} ENVIRONMENT _env)
    get_test_property(${name} WORKING_DIRECTORY _dir)
    string(REPLACE "testhome/${name}" "testhome/${run}" _env "${_env}")
    list(APPEND _env ${VA_ENVIRONMENT})
    add_test(NAME ${run} COMMAND ${VA_EXE} ${VA_ARGS} WORKING_DIRECTORY ${_dir})
    set_tests_properties(${run} PROPERTIES TIMEOUT ${VORLIN_TEST_TIMEOUT} ENVIRONMENT "${_env}"
        FIXTURES_REQUIRED vorlin_testhome)
endfunction()

# vorlin_bench(<name> <source> LIBS ...): a benchmark program. CTest runs it once
# with a small size ("--smoke") so that it keeps building and working; the real
# figures come from running it by hand (see the README's speed figures).
function(vorlin_bench name src)
    cmake_parse_arguments(VB "" "" "LIBS" ${ARGN})
    add_executable(bench_${name} ${src})
    set_target_properties(bench_${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(bench_${name} PRIVATE ${VB_LIBS})
    vorlin_apply_warnings(bench_${name})
    if(VORLIN_BUILD_TESTS)
        set(_home ${CMAKE_BINARY_DIR}/testhome/bench_${name})
        add_test(NAME bench_${name} COMMAND bench_${name} --smoke)
        set_tests_properties(bench_${name} PROPERTIES
            TIMEOUT ${VORLIN_TEST_TIMEOUT}
            ENVIRONMENT "${VORLIN_TEST_ENVIRONMENT};HOME=${_home};XDG_CONFIG_HOME=${_home}/.config;XDG_RUNTIME_DIR=${_home}/.runtime"
            FIXTURES_REQUIRED vorlin_testhome)
    endif()
endfunction()
