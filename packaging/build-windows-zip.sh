#!/usr/bin/env bash
# Packs quorvel-eval.exe of a Windows build (cmake/mingw-w64.cmake) with the licence into a zip,
# quorvel-eval-VERSION-windows-x86_64.zip in the build folder, and prints its path. The files
# carry the date of the last commit, so the same sources give the same zip.
# Usage: packaging/build-windows-zip.sh WINDOWS_BUILD
set -euo pipefail
build=$(realpath "$1")
root=$(realpath "$(dirname "$0")/..")
version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
name="quorvel-eval-$version-windows-x86_64"
stage="$build/zip/$name"
rm -rf "$build/zip" "$build/$name.zip"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/quorvel-eval.exe" "$build/bin/quorvel-eval.exe"
# Windows' own editors want CR LF.
sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"
stamp=$(git -C "$root" log -1 --format=%cd --date=format:%Y%m%d%H%M.%S 2>/dev/null ||
    echo 202001010000.00)
touch -t "$stamp" "$stage" "$stage/quorvel-eval.exe" "$stage/LICENSE.txt"
(cd "$build/zip" && TZ=UTC zip -q -X -r "$build/$name.zip" "$name")
echo "$build/$name.zip"
