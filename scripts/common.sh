# Shared by scripts/play and scripts/test: the Debian 12 packages that they need, and the build.
# shellcheck shell=bash disable=SC2034

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

play_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev libgl1 libgl1-mesa-dri
    libbox2d-dev libsqlite3-dev nlohmann-json3-dev libglm-dev libfmt-dev
    libcurl4-openssl-dev ca-certificates libavformat-dev libavcodec-dev libswscale-dev libswresample-dev
    fonts-sil-andika fonts-leckerli-one fonts-dejavu-core
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev libegl1
    clang-format clang-tidy-19 python3 xvfb xauth xdotool x11-apps
)

is_debian_12() {
    # shellcheck disable=SC1091
    [[ -r /etc/os-release ]] && (. /etc/os-release && [[ ${ID-} == debian && ${VERSION_ID-} == 12 ]])
}

# Installs those of the given packages that are missing. On other systems it names them and lets the build try.
require_packages() {
    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed. You need your system's equivalents of: $*" >&2
        return
    fi

    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep --quiet --line-regexp --fixed-strings "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing with ${as_root[*]:+sudo }apt-get: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# usage: build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" --parallel "$(job_count)" ${1:+--target "$@"}
}

# One job to a core, as far as there is a gigabyte of memory for each.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(($(getconf _PHYS_PAGES) * $(getconf PAGE_SIZE) / 2 ** 30 + 1))
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}
