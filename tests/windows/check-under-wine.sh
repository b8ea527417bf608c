#!/usr/bin/env bash
# Runs the Windows build's tests and quorvel-eval.exe under Wine, in a Wine prefix of the build's
# own, without a display: the engine, services and cli tests; the power's bits on its test pairs
# against the Linux build's; quorvel-eval.exe's output against the Linux quorvel-eval's, byte for
# byte, on every line set of bench/ and on 10^5 lines with ^.
# Usage: check-under-wine.sh LINUX_BUILD WINDOWS_BUILD
set -euo pipefail
linux=$(realpath "$1")
windows=$(realpath "$2")
export WINEPREFIX="$windows/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
work="$windows/wine-check"
rm -rf "$work"
mkdir -p "$work"

# The server is started first and stays up for the runs below: started after wineboot it would
# find wineboot's own server still there and fail. A first start makes the prefix (about ten
# seconds).
mkdir -p "$WINEPREFIX"
wineserver --persistent=60
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }
fi

for program in engine_tests services_tests cli_tests; do
    [ -f "$windows/bin/$program.exe" ] || continue
    echo "-- $program.exe"
    wine "$windows/bin/$program.exe" --gtest_brief=1 >"$work/$program.log" 2>&1 ||
        { tr -d '\r' <"$work/$program.log" | tail -n 80; exit 1; }
    tr -d '\r' <"$work/$program.log" | tail -n 1
done

# The program's folder as GetModuleFileNameW gives it, in UTF-8, from a folder whose name the
# ANSI code page cannot hold.
echo "-- from a folder named 测试"
mkdir -p "$work/测试"
cp "$windows/bin/services_tests.exe" "$windows/bin/quorvel-eval.exe" "$work/测试/"
wine "$work/测试/services_tests.exe" --gtest_brief=1 --gtest_filter='GetModuleDir.*:AppFilePath*' \
    >"$work/non-ascii.log" 2>&1 || { tr -d '\r' <"$work/non-ascii.log" | tail -n 40; exit 1; }
[ "$(wine "$work/测试/quorvel-eval.exe" '2^0.5' | tr -d '\r')" = "1.414214" ]

echo "-- the power's bits on its 10^6 test pairs"
wine "$windows/bin/power_bits.exe" | tr -d '\r' >"$work/power-bits.windows"
"$linux/bin/power_bits" >"$work/power-bits.linux"
cmp "$work/power-bits.linux" "$work/power-bits.windows"

echo "-- quorvel-eval.exe against quorvel-eval"
count=${COUNT:-100000}
"$linux/bin/line_sets" reals "$count" >"$work/reals.txt"
"$linux/bin/line_sets" mixed "$count" >"$work/mixed.txt"
"$linux/bin/line_sets" quorvel "$count" >"$work/quorvel.txt"
"$linux/bin/line_sets" twins 10000 >"$work/twins.txt"
"$linux/bin/line_sets" powers 100000 >"$work/powers.txt"
for set in reals mixed quorvel twins powers; do
    for bits in 64 32; do
        status=0
        "$linux/bin/quorvel-eval" --bits "$bits" <"$work/$set.txt" >"$work/$set.$bits.linux" ||
            status=$?
        windows_status=0
        wine "$windows/bin/quorvel-eval.exe" --bits "$bits" <"$work/$set.txt" \
            >"$work/$set.$bits.windows" || windows_status=$?
        cmp "$work/$set.$bits.linux" "$work/$set.$bits.windows"
        [ "$status" = "$windows_status" ] ||
            { echo "$set: exit status $windows_status on Windows, $status on Linux" >&2; exit 1; }
        echo "$set, $bits bits: $(wc -l <"$work/$set.txt") lines alike"
    done
done

wineserver -k || true
