# What the entry points share. Sourced, not run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

# What the programs link, on the host and on the board.
libraries=(libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libts-dev libasound2-dev libtinyxml2-dev
    libavcodec-dev libavformat-dev libavfilter-dev libswscale-dev libswresample-dev libgtest-dev libgmock-dev)
host_packages=(g++ cmake ninja-build ccache pkg-config bubblewrap libpng-dev libx11-dev ffmpeg time
    python3-pil fonts-nanum fonts-material-design-icons-iconfont espeak-ng)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_missing() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq </dev/null
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" </dev/null
}

# build DIR [CMAKE_OPTION...]
build() {
    local dir=$root/$1
    shift
    install_missing "${host_packages[@]}" "${libraries[@]}"
    [[ -f $dir/build.ninja ]] || cmake -S "$root" -B "$dir" -G Ninja --log-level=WARNING "$@"
    cmake --build "$dir" -j "$jobs" ${TARGET:+--target "$TARGET"} </dev/null
}

# run_tests DIR [CTEST_OPTION...]
run_tests() {
    local dir=$root/$1
    shift
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error "$@"
}
