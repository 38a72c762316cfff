# Shared build settings and helpers for every target of the project.

# Bit-exact float32 formulas: no contraction into FMA, no fast-math.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(MK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # clang 14's function-type check cannot emit its prologue for some coroutine frames ("Cannot
  # represent a difference across sections"); gcc has no such check.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(LIBTHAI REQUIRED IMPORTED_TARGET libthai)
if(MK_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MK_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Warnings as errors on our own code only.
function(mk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 at -O3 reports false -Wrestrict inside std::string code (GCC bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

set(MK_LSAN_SUPP "${CMAKE_SOURCE_DIR}/tests/lsan.supp")
set(MK_TEST_ENV
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1"
  "LSAN_OPTIONS=suppressions=${MK_LSAN_SUPP}:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "SDL_VIDEODRIVER=dummy"
  "SDL_AUDIODRIVER=dummy"
  "MINEKEEP_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "MINEKEEP_BINARY_DIR=${CMAKE_BINARY_DIR}")

include(GoogleTest)

# Registers each case of a GoogleTest executable with CTest as "<PREFIX>.<Suite>.<Case>", labelled
# with its top folder and PREFIX (e.g. "engine;engine_core"), so that ctest -R / -L pick cases and
# cases run side by side. Each case runs in a process of its own.
function(mk_register_gtest target prefix)
  string(REGEX REPLACE "_.*$" "" top "${prefix}")
  gtest_discover_tests(${target}
    TEST_PREFIX "${prefix}."
    TEST_LIST ${target}_CASES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
  # List-valued properties do not survive gtest_discover_tests' PROPERTIES: set them from a
  # CTest include file that runs after the discovered cases are added.
  set(props "${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake")
  file(WRITE ${props}
    "if(${target}_CASES)\n"
    "  set_tests_properties(\${${target}_CASES} PROPERTIES\n"
    "    ENVIRONMENT [==[${MK_TEST_ENV}]==] TIMEOUT 300 LABELS [==[${top};${prefix}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${props})
endfunction()

# One test executable per folder: every *Test.cpp under DIR (not recursing into subfolders that
# have their own test executable). Its cases are named and labelled by PREFIX (default: NAME
# without "_tests").
function(mk_test_folder name dir)
  cmake_parse_arguments(T "" "PREFIX" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*Test.cpp)
  if(NOT srcs)
    return()
  endif()
  if(NOT T_PREFIX)
    string(REGEX REPLACE "_tests$" "" T_PREFIX "${name}")
  endif()
  add_executable(${name} ${srcs})
  mk_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} mk_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  mk_register_gtest(${name} ${T_PREFIX})
endfunction()

# Library sources of a top folder: every .cpp below it except tests.
function(mk_library_sources out dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "Test\\.cpp$")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# The static library of a top folder. While a folder has no sources yet it is
# an interface target, so that the tree configures from the first commit on.
macro(mk_top_library name)
  if("${ARGN}" STREQUAL "")
    add_library(${name} INTERFACE)
    set(MK_VIS INTERFACE)
    set(MK_PRIV INTERFACE)
  else()
    add_library(${name} STATIC ${ARGN})
    mk_warnings(${name})
    set(MK_VIS PUBLIC)
    set(MK_PRIV PRIVATE)
  endif()
endmacro()
