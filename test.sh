#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
source scripts/build-calculator.sh
ensure_packages "${quorvel_build_packages[@]}" "${quorvel_package_packages[@]}" \
    "${quorvel_test_packages[@]}" "${quorvel_windows_packages[@]}"

jobs=$(nproc)

echo "== layers: the includes of every folder"
scripts/check-layers.sh

echo "== layout: the sources as .clang-format lays them out"
scripts/check-format.sh

echo "== names: the naming rule of CONTRIBUTING.md, from the sources' tags"
scripts/check-names.py

echo "== build and unit, window and end-to-end tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_GUI=ON -DQUORVEL_TESTS=ON -DQUORVEL_BENCH=ON \
    -DQUORVEL_WERROR=ON
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"

echo "== the build ./run.sh makes carries Help > Update's module"
build_calculator build-run
nm -D --defined-only build-run/bin/quorvel-update.so | grep -q ' QuorvelRunUpdateCheckV1$' \
    || { echo "the build of ./run.sh has no usable quorvel-update.so" >&2; exit 1; }

echo "== core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_GUI=OFF -DQUORVEL_BENCH=OFF \
    -DQUORVEL_SANITIZE=address,undefined -DQUORVEL_WERROR=ON
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== engine fuzzing, 30 s"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DQUORVEL_FUZZ=ON -DQUORVEL_GUI=OFF -DQUORVEL_TESTS=OFF -DQUORVEL_BENCH=OFF -DQUORVEL_WERROR=ON
cmake --build build-fuzz --target engine_fuzz -j"$jobs"
mkdir -p build-fuzz/corpus
# -len_control=0: inputs reach the 4096-byte limit from the start instead of growing slowly
# from the short seeds, so long texts are fuzzed in every run.
build-fuzz/bin/engine_fuzz -max_total_time=30 -max_len=4096 -len_control=0 -timeout=10 \
    build-fuzz/corpus fuzz/corpus \
    >build-fuzz/fuzz.log 2>&1 || { tail -n 60 build-fuzz/fuzz.log; exit 1; }
tail -n 3 build-fuzz/fuzz.log

echo "== update check under ThreadSanitizer"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_BENCH=OFF -DQUORVEL_SANITIZE=thread \
    -DQUORVEL_WERROR=ON
cmake --build build-tsan -j"$jobs" --target update_fetch_tests update_decision_tests \
    update_worker_tests update_dialog_tests update_exit_probe update_exit_tests update_module_tests \
    quorvel_update_module
QT_QPA_PLATFORM=offscreen ctest --test-dir build-tsan -R '^update_' --output-on-failure -j"$jobs"

echo "== the update-check page names this version"
version=$(sed -n 's/^project(Quorvel VERSION \([0-9]*\)\.\([0-9]*\)\.\([0-9]*\)\.\([0-9]*\).*/\1.\2\3\4/p' CMakeLists.txt)
[ "$(head -n 1 site/version.txt)" = "$version" ] || { echo "site/version.txt is not $version" >&2; exit 1; }

echo "== the program's images are made from their sources"
python3 resources/tools/make_images.py --check

echo "== the Debian package, built as Debian builds its own"
deb=$(packaging/build-deb.sh build-deb | tail -n 1)

echo "== the core, its tests and quorvel-eval for Windows, under Wine; the zip of quorvel-eval.exe"
cmake -S . -B build-windows -G Ninja --toolchain cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVEL_GUI=OFF -DQUORVEL_HTTP=OFF -DQUORVEL_BENCH=OFF -DQUORVEL_WERROR=ON \
    -DQUORVEL_GTEST_SOURCE=/usr/src/googletest
cmake --build build-windows -j"$jobs"
tests/windows/check-under-wine.sh build build-windows
windows_zip=$(packaging/build-windows-zip.sh build-windows)
[ "$(unzip -Z1 "$windows_zip" | sed 's|^[^/]*/||' | sort | tr '\n' ' ')" = " LICENSE.txt quorvel-eval.exe " ] \
    || { echo "$windows_zip does not hold quorvel-eval.exe and its licence alone" >&2; exit 1; }

echo "== install, package and the files of an installed calculator"
tests/packaging/check-install.sh build "$deb"

echo "All tests passed."
