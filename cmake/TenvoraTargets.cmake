# One library per source folder: every .cpp in it belongs to the library, so
# adding a unit needs no edit here (CONFIGURE_DEPENDS re-globs at build time).
function(tenvora_library name dir)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  if(NOT sources)
    # A subsystem not started yet: its dependents still link.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# One GoogleTest executable per test folder. Tests that need a window use the
# offscreen platform; their main() owns the QApplication.
function(tenvora_test name dir)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} tenvora_testsupport GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  set(entorno "QT_QPA_PLATFORM=offscreen;TENVORA_HOY=;TENVORA_HOME=${CMAKE_CURRENT_BINARY_DIR}/oficina-${name}")
  # Test offices live in memory where the machine offers it: every commit of a
  # throw-away database would otherwise wait for the disk.
  if(IS_DIRECTORY /dev/shm)
    list(APPEND entorno "TMPDIR=/dev/shm")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${entorno}" TIMEOUT 600)
endfunction()
