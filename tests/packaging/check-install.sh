#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree, builds the Debian package and
# inspects it, and checks where an installed calculator keeps its files: beside the executable
# when that directory is writable, in the user's configuration folder when it is not.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "-- install into a temporary prefix"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/quorvel bin/quorvel-eval lib/quorvel/quorvel-update.so \
         share/applications/example.quorvel.Quorvel.desktop \
         share/metainfo/example.quorvel.Quorvel.metainfo.xml \
         share/icons/hicolor/16x16/apps/quorvel.png share/icons/hicolor/32x32/apps/quorvel.png \
         share/icons/hicolor/48x48/apps/quorvel.png share/icons/hicolor/256x256/apps/quorvel.png \
         share/man/man1/quorvel.1 share/man/man1/quorvel-eval.1 \
         share/doc/quorvel/help.html share/doc/quorvel/index.html share/doc/quorvel/version.txt; do
    [ -e "$prefix/$f" ] || fail "missing $f in the installed tree"
done
desktop-file-validate "$prefix/share/applications/example.quorvel.Quorvel.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/example.quorvel.Quorvel.metainfo.xml" >/dev/null \
    || fail "the metainfo file does not validate"
[ "$("$prefix/bin/quorvel-eval" '3.14*(1+3)')" = "12.56" ] || fail "installed quorvel-eval"

echo "-- the Debian package"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quorvel_*.deb | head -n 1)
[ -f "$deb" ] || fail "no .deb was built"
dpkg-deb --contents "$deb" >"$work/contents"
for f in ./usr/bin/quorvel ./usr/bin/quorvel-eval ./usr/lib/quorvel/quorvel-update.so ./usr/share/applications/example.quorvel.Quorvel.desktop \
         ./usr/share/metainfo/example.quorvel.Quorvel.metainfo.xml ./usr/share/man/man1/quorvel.1; do
    grep -q " $f\$" "$work/contents" || grep -q " $f.gz\$" "$work/contents" || fail "the package lacks $f"
done
depends=$(dpkg-deb --field "$deb" Depends)
echo "   Depends: $depends"
for dep in libc6 libqt6widgets6 libcurl4 fonts-wqy-microhei; do
    grep -q "$dep" <<<"$depends" || fail "Depends lacks $dep"
done
unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
[ "$("$unpacked/usr/bin/quorvel-eval" '3.14*(1+3)')" = "12.56" ] || fail "unpacked quorvel-eval"

echo "-- where the installed calculator keeps its files"
# As root every directory is writable, so the check runs the calculator as an ordinary user.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    user_owned() { chown -R 65534:65534 "$@"; }
else
    user_owned() { :; }
fi
calculate_once() { # BINARY HOME: types 6*7 and Enter into the calculator, then closes it
    local binary=$1 home=$2
    HOME=$home XDG_CONFIG_HOME= "${as_user[@]}" env -u XDG_CONFIG_HOME HOME="$home" \
        xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
            "$0" & pid=$!
            win=$(timeout 20 xdotool search --sync --onlyvisible --pid $pid | head -n 1)
            xdotool windowactivate --sync $win 2>/dev/null || xdotool windowfocus --sync $win
            sleep 0.3
            xdotool type --delay 20 "6*7"; xdotool key Return; sleep 0.5
            kill $pid; wait $pid 2>/dev/null || true' "$binary"
}
home=$work/home
mkdir -p "$home"
user_owned "$home"
[ "$(id -u)" -eq 0 ] || chmod a-w "$prefix/bin"
calculate_once "$prefix/bin/quorvel" "$home"
[ "$(cat "$home/.config/quorvel/history.ini" 2>/dev/null)" = $'6*7\r' ] \
    || fail "a read-only install did not keep its history in ~/.config/quorvel"
[ ! -e "$prefix/bin/history.ini" ] || fail "a read-only install wrote beside its executable"
chmod u+w "$prefix/bin"

portable=$work/portable
mkdir -p "$portable"
cp "$prefix/bin/quorvel" "$portable/"
user_owned "$portable"
calculate_once "$portable/quorvel" "$home"
[ "$(cat "$portable/history.ini" 2>/dev/null)" = $'6*7\r' ] \
    || fail "a writable copy did not keep its history beside the executable"
echo "install checks passed"
