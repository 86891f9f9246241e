# Warnings, optimisation and sanitizers, the same for every target.

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
if(MORVANDEL_WARNINGS_ARE_ERRORS)
    add_compile_options(-Werror)
endif()

# The windows gain nothing from -O3, which only makes them slower to build; the engine asks for it itself.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# Line tables are all that a sanitizer's report needs.
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict) # A false alarm on "text" + std::string.
endif()

if(MORVANDEL_SANITIZERS)
    add_compile_options(-fsanitize=${MORVANDEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${MORVANDEL_SANITIZERS})
endif()

find_program(MOLD_LINKER mold)
if(MOLD_LINKER)
    add_link_options(-fuse-ld=mold)
endif()
