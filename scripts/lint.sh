#!/usr/bin/env bash
# Runs clang-tidy on the source files named (from the project's root), or on all of src, tools and tests.
source "$(dirname "$0")/common.sh"

# Debian's default clang-tidy is too old for the standard library's C++20 parts.
install_missing "${game_packages[@]}" clang-tidy-19
(($#)) || set -- $(find src tools tests -name '*.cpp')

# Its own flags, not the build's: clang can't read the precompiled header of g++.
read -ra flags <<<"-std=c++20 -Isrc -Itools -Itests -isystem /usr/include/recastnavigation -DBELLHOP_VERSION=\"0\" -DBELLHOP_DATA_FILES=\"\" \
    -DBOOST_BEAST_USE_STD_STRING_VIEW -DBOOST_ASIO_NO_DEPRECATED \
    $(pkg-config --cflags sdl2 SDL2_ttf SDL2_mixer cpp-httplib stb)"
printf '%s\n' "$@" | xargs -P "$(nproc)" -I {} clang-tidy-19 --quiet {} -- "${flags[@]}" 2> >(grep -v 'generated\.$' >&2)
