#!/usr/bin/env bash
# Makes docs/images/about.png: the about box as a user sees it, on a virtual X server, with the
# program's own libraries and no config.ini (so the link shows the default site address).
# Usage: scripts/screenshot-about.sh [build directory, default build-screenshot-about]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-$root/build-screenshot-about}

for tool in cmake xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "screenshot-about: $tool is missing" >&2; exit 1; }
done

# A small viewer beside the project: it opens the about box alone, as the Help menu does.
viewer=$build/viewer-source
mkdir -p "$viewer"
cat >"$viewer/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(QuorvelAboutViewer LANGUAGES C CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
# Found here, so the imported targets are seen by the viewer as well as by the project.
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)
add_subdirectory("$root" quorvel)
add_executable(about-viewer main.cpp)
target_link_libraries(about-viewer PRIVATE quorvel_windows)
set_target_properties(about-viewer PROPERTIES RUNTIME_OUTPUT_DIRECTORY \${CMAKE_BINARY_DIR}/bin)
EOF
cat >"$viewer/main.cpp" <<'EOF'
#include "CAboutDlg.h"
#include "ModuleDir.h"

#include <QApplication>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray directory = QCoreApplication::applicationDirPath().toUtf8();
    std::strncpy(g_szAppDir, directory.constData(), sizeof g_szAppDir - 1);
    CAboutDlg dialog;
    return dialog.DoModal();
}
EOF

cmake -S "$viewer" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_TESTS=OFF \
    -DQUORVEL_BENCH=OFF >/dev/null
cmake --build "$build" --target about-viewer -j8 >/dev/null

# Run from a directory of its own, so no config.ini of a real run is read.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/bin/about-viewer" "$work/"
mkdir -p docs/images

cat >"$work/shoot.sh" <<'EOF'
set -euo pipefail
"$1/about-viewer" &
viewer=$!
trap 'kill "$viewer" 2>/dev/null || true' EXIT
about=$(xdotool search --sync --onlyvisible --name '^About Calculator$' | head -n 1)
# The pointer away from the link, so it shows in its normal colour.
xdotool mousemove 1000 750
sleep 0.5
import -window "$about" "$2"
EOF

xvfb-run -a -s '-screen 0 1024x768x24' bash "$work/shoot.sh" "$work" "$root/docs/images/about.png"
echo "wrote docs/images/about.png"
