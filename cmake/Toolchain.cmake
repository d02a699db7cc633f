# Compiler and linker choices that hold for every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

option(DRAVETH_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(DRAVETH_LTO "Optimise the reading programs across files at link time (release builds with GCC)" ON)

# A designated initializer that names some members leaves the rest at their defaults, which is how the code fills
# records in every layer; GCC 12 warns of each member left out.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
                    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
# GCC 12 raises some warnings falsely from inside the standard library; the few files where it does switch them off
# for themselves beside their targets, so that the warnings hold everywhere else.
if(DRAVETH_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
  # GCC warns that its sanitizers raise the rate of these false warnings. This build looks for faults as it runs;
  # the ordinary builds keep the warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(DRAVETH_SANITIZE _GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
elseif(DRAVETH_LTO AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Objects carry their intermediate code beside the ordinary code. A program whose DRAVETH_ACROSS_FILES property is
  # on is optimised across files at link time, which makes reading a tenth faster; the rest, the tests among them, are
  # linked from the ordinary code as quickly as before. The linker would take the intermediate code wherever it found
  # it, so they say so.
  add_compile_options($<$<CONFIG:Release>:-flto=auto> $<$<CONFIG:Release>:-ffat-lto-objects>)
  add_link_options($<$<CONFIG:Release>:$<IF:$<BOOL:$<TARGET_PROPERTY:DRAVETH_ACROSS_FILES>>,-flto=auto,-fno-lto>>)
endif()

# With clang, every library is built for coverage-guided fuzzing, and tests/fuzz makes libFuzzer programs.
option(DRAVETH_FUZZ "Build the fuzz targets for libFuzzer, with the address and undefined-behaviour sanitizers" OFF)
if(DRAVETH_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -g1 -Wno-error)  # The warnings that count are GCC's.
  add_compile_definitions(DRAVETH_SANITIZE DRAVETH_FUZZ)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
