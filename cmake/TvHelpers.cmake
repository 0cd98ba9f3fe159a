# Helpers shared by every folder's CMakeLists.txt.

# tv_add_subdirs(): add each direct child folder that has a CMakeLists.txt, in name order.
function(tv_add_subdirs)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# tv_require_targets(t ...): stops the configure step when a target that the folder's tests
# need is missing, so that a test suite never disappears from a build without a word.
function(tv_require_targets)
  foreach(t ${ARGN})
    if(NOT TARGET ${t})
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: the tests here need target '${t}', "
                          "which this configuration does not define")
    endif()
  endforeach()
endfunction()

# tv_add_gtest(name SOURCES ... [LIBS ...] [TIMEOUT s] [LABELS ...] [OWN_MAIN])
# One googletest executable, one CTest entry. On Windows it runs under Wine through
# the emulator wrapper, from the program folder, so sibling DLLs are found as at run time.
function(tv_add_gtest name)
  cmake_parse_arguments(T "OWN_MAIN" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(TV_LIBFUZZER)
    return()  # the fuzz build holds only fuzz targets
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gmock gtest)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${name} PRIVATE gtest_main)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no WORKING_DIRECTORY ${TV_BIN})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# tv_add_fuzz(name SOURCES ... [LIBS ...] [DICT file] [CORPUS dir ...] [SEEDS file ...] [SECONDS n])
# A fuzz target defines LLVMFuzzerTestOneInput. With TV_LIBFUZZER it links libFuzzer;
# otherwise it links a driver that replays the corpus and then mutates it at random
# for a bounded time. Either way CTest runs it for SECONDS (default 20). Host only.
# DICT is a libFuzzer dictionary of the input's tags, keys and separators; CORPUS names
# folders of inputs kept with the sources, SEEDS single real files (some drawn by the
# build, see tests/CMakeLists.txt), copied into <name>_seeds. What libFuzzer finds goes to
# <name>_corpus in the build tree; tools/fuzz.sh runs the same commands for longer.
function(tv_add_fuzz name)
  if(WIN32)
    return()
  endif()
  cmake_parse_arguments(F "" "DICT;SECONDS" "SOURCES;LIBS;CORPUS;SEEDS" ${ARGN})
  if(NOT F_SECONDS)
    set(F_SECONDS 20)
  endif()
  set(dirs ${F_CORPUS})
  if(F_SEEDS)
    set(seeds ${CMAKE_CURRENT_BINARY_DIR}/${name}_seeds)
    add_custom_target(${name}_seeds
      COMMAND ${CMAKE_COMMAND} -E make_directory ${seeds}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${F_SEEDS} ${seeds}
      VERBATIM)
    if(TARGET tv_seed_files)
      add_dependencies(${name}_seeds tv_seed_files)
    endif()
    list(APPEND dirs ${seeds})
  endif()
  if(TV_LIBFUZZER)
    add_executable(${name} ${F_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    set(corpus_copy ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
    file(MAKE_DIRECTORY ${corpus_copy})
    set(cmd ${name} -max_total_time=${F_SECONDS} -rss_limit_mb=2048 -print_final_stats=1)
    if(F_DICT)
      list(APPEND cmd -dict=${F_DICT})
    endif()
    add_test(NAME ${name} COMMAND ${cmd} ${corpus_copy} ${dirs})
  else()
    add_executable(${name} ${F_SOURCES} ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_driver.cpp)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    add_test(NAME ${name} COMMAND ${name} ${F_SECONDS} ${dirs})
  endif()
  if(F_SEEDS)
    add_dependencies(${name} ${name}_seeds)
  endif()
  math(EXPR t "${F_SECONDS} + 120")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${t} LABELS fuzz)
endfunction()

# tv_split_debug(target ...): after linking, the module's debug information moves to
# <file>.debug beside it (named in the module's debug link, where debuggers find it). The
# loader maps every section of a module, debug sections included, so a module that kept them
# would carry them in memory for nothing. For the program's own modules; tests keep theirs.
function(tv_split_debug)
  if(NOT WIN32)
    return()
  endif()
  foreach(t ${ARGN})
    add_custom_command(TARGET ${t} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${t}> $<TARGET_FILE:${t}>.debug
      COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=$<TARGET_FILE:${t}>.debug $<TARGET_FILE:${t}>
      VERBATIM)
  endforeach()
endfunction()
