# Shared by play.sh and test.sh: moves to the project's root and offers `install_missing` and `build`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    fonts-mplus fonts-noto-color-emoji
    librecast-dev libglm-dev libfmt-dev nlohmann-json3-dev libssl-dev libcpp-httplib-dev libboost-dev libsqlite3-dev
    libspdlog-dev libcli11-dev libstb-dev libgtest-dev libgmock-dev
)

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: make sure that the equivalents of these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
}
