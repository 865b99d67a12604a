#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to CTest.
source "$(dirname "$0")/common.sh"

# The program's tests read its windows and message boxes, and the installed tree is checked as software centres read it.
install_missing "${game_packages[@]}" xvfb xauth xdotool openbox x11-utils xfonts-base appstream desktop-file-utils
build release
ctest --test-dir build/release --parallel "$(nproc)" --timeout 900 --output-on-failure --no-tests=error "$@"
