# What ./play and ./check share: the Debian 12 packages they need, and how to get them and build.

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    qt6-base-dev qt6-declarative-dev qt6-shadertools-dev qt6-svg-dev libqt6opengl6-dev qt6-qpa-plugins libgl1-mesa-dri
    qml6-module-qtquick qml6-module-qtquick-window
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qtkeychain-qt6-dev
    nlohmann-json3-dev libssl-dev libfmt-dev libspdlog-dev libutf8proc-dev libglm-dev ca-certificates
    fonts-inter fonts-jura fonts-material-design-icons-iconfont
)
# dbus-daemon gives the window tests a session bus of their own, for a fake of the desktop's screen saver.
check_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth dbus-daemon dbus-session-bus-common)
# orvak-server, and the PostgreSQL that its tests start for themselves.
server_packages=(libcpp-httplib-dev libboost-dev libsqlite3-dev libpqxx-dev libargon2-dev libsimdjson-dev libjemalloc-dev postgresql-15)

fail() {
    printf '%s\n' "$@" >&2
    exit 1
}

# Installs those of the packages that are missing. Without apt it can only name them, and hope that they are there.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        printf '%s\n' "There is no apt here, so nothing is installed. Orvak needs what Debian 12 calls:" "  $*" >&2
        command -v cmake >/dev/null || fail "Install those and try again."
        return
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo here. As root, run:" "  apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update || echo "Going on with the package lists as they are." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "These packages are needed, and couldn't be installed:" "  ${missing[*]}"
}

# at_once GIGABYTES: as many at once as there are cores, but no more than the memory free now has room for at
# GIGABYTES each.
at_once() {
    local room=$(($(awk '/^MemAvailable/ { print $2 }' /proc/meminfo) / ($1 * 1000000)))
    echo $((room < 1 ? 1 : room > $(nproc) ? $(nproc) : room))
}

# build PRESET TARGET [CMAKE OPTION...]. A compiler can take a gigabyte, so no more of them run than there is memory for.
build() {
    cmake --preset "$1" --log-level=WARNING "${@:3}"
    cmake --build --preset "$1" --target "$2" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(at_once 1)}"
}

# run_tests COMMAND...: runs the tests with a temporary folder of their own, and fails the run if they leave more than
# a few megabytes in it. The server's tests start some thousand servers, each with a database and a log: left behind,
# they fill the disk of the machine that runs them before its next build is done.
run_tests() {
    local scratch left status=0
    scratch=$(mktemp -d)
    TMPDIR=$scratch "$@" || status=$?
    left=$(du -sm "$scratch" | cut -f1)
    if ((left > 20)); then
        du -sm "$scratch"/* | sort -n | tail -5 >&2
        rm -rf "$scratch"
        fail "The tests left ${left} MB in their temporary folder."
    fi
    rm -rf "$scratch"
    return "$status"
}
