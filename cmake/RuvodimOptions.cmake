# Compiler options for our own targets only; third-party code keeps its own. Warnings stop
# the build only where RUVODIM_WERROR is on (our presets): another compiler version or extra
# flags may bring new warnings, and a build by someone else should not fail on them.
function(ruvodim_target_options target)
  target_compile_options(${target} PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Wconversion;-Wsign-conversion>")
  if(RUVODIM_WERROR)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Werror>)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 at -O3 reports a false overlap in std::string's "literal" + string
    # (GCC bug 105329); the warning is worthless there.
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
  endif()
  if(WIN32)
    target_compile_definitions(${target} PRIVATE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
  endif()
endfunction()

if(RUVODIM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Everything is built with coverage for libFuzzer and the sanitizers; the fuzzer programs
# add libFuzzer's own main.
if(RUVODIM_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# The checks that the fuzzing harnesses run are not what is fuzzed: built without coverage,
# libFuzzer follows only the program's own paths and each input runs faster. They keep the
# sanitizers.
function(ruvodim_checker_options target)
  if(RUVODIM_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
endfunction()

if(WIN32)
  # Each program runs alone on a clean Windows: no MinGW runtime DLLs beside it.
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()
