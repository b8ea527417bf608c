#!/usr/bin/env bash
# Builds the Debian package as Debian builds its own: the compiler and linker flags of
# dpkg-buildflags with every hardening feature (fortified functions, stack protector, read-only
# relocations, immediate binding), no tests or benchmarks, installed under /usr, and Help opening
# the help page that the package installs.
# Usage: packaging/build-deb.sh [build-directory]   (default: build-deb)
# Prints the path of the package, BUILD-DIRECTORY/quorvel_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages "${quorvel_build_packages[@]}" "${quorvel_package_packages[@]}"
build=${1:-build-deb}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cflags="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# Build type None, as Debian's CMake packages use it: the optimisation comes from the flags.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DQUORVEL_GUI=ON -DQUORVEL_TESTS=OFF -DQUORVEL_BENCH=OFF -DQUORVEL_FUZZ=OFF \
    -DQUORVEL_HELP_URL=file:///usr/share/doc/quorvel/help.html \
    "-DCMAKE_C_FLAGS=$cflags" "-DCMAKE_CXX_FLAGS=$cxxflags" \
    "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags" \
    "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/quorvel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/quorvel_*.deb
