#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
caller=$PWD
source "$(dirname "$0")/common.sh"

install_missing "${game_packages[@]}"
build release bellhop
game=$PWD/build/release/bellhop
cd "$caller"
exec "$game" "$@"
