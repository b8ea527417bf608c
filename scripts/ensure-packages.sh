# Sourced by run.sh and test.sh: installs the Debian packages that are missing.
# As root it runs apt-get; otherwise it prints the apt-get line and stops.

quorvel_build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libcurl4-openssl-dev libssl-dev libfontconfig-dev
    qt6-l10n-tools qt6-tools-dev
    fonts-dejavu-core fonts-wqy-microhei
)
# What the program uses when it runs as a user would run it: xdg-open, which opens the help page
# and the product page in the browser.
quorvel_run_packages=(
    xdg-utils
)
# What packaging/build-deb.sh needs on top: dpkg-buildflags and dpkg-shlibdeps.
quorvel_package_packages=(
    dpkg-dev
)
quorvel_test_packages=(
    googletest libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth xdotool xclip x11-utils imagemagick openbox
    clang-format-14 universal-ctags desktop-file-utils appstream lintian librsvg2-bin qt6-translations-l10n
    at-spi2-core python3-pyatspi python3-gi dbus-daemon
    qt6-wayland sway wayvnc wtype grim wl-clipboard
    libmpfr-dev
)
# The Windows build of the core and quorvel-eval, cross-compiled and run under Wine; zip packs
# quorvel-eval.exe.
quorvel_windows_packages=(
    mingw-w64 wine wine64 zip unzip
)

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "These Debian packages are missing. Install them, then run this again:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
}
