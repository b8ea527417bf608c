#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree; inspects the Debian package
# (lintian, its fields, files, changelogs and hardening) and has the packaged calculator open
# its help page; and checks where an installed calculator keeps its files: beside the
# executable when that directory is writable, in the user's configuration folder when it is not.
# Usage: check-install.sh BUILD_DIR DEB   (DEB as packaging/build-deb.sh makes it)
set -euo pipefail
build=$(cd "$1" && pwd)
deb=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")

echo "-- install into a temporary prefix"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/quorvel bin/quorvel-eval lib/quorvel/quorvel-update.so \
         share/applications/example.quorvel.Quorvel.desktop \
         share/metainfo/example.quorvel.Quorvel.metainfo.xml \
         share/icons/hicolor/16x16/apps/quorvel.png share/icons/hicolor/32x32/apps/quorvel.png \
         share/icons/hicolor/48x48/apps/quorvel.png share/icons/hicolor/256x256/apps/quorvel.png \
         share/icons/hicolor/scalable/apps/quorvel.svg \
         share/man/man1/quorvel.1.gz share/man/man1/quorvel-eval.1.gz \
         share/doc/quorvel/copyright share/doc/quorvel/changelog.gz \
         share/doc/quorvel/changelog.Debian.gz \
         share/doc/quorvel/help.html share/doc/quorvel/index.html share/doc/quorvel/version.txt; do
    [ -e "$prefix/$f" ] || fail "missing $f in the installed tree"
done
desktop-file-validate "$prefix/share/applications/example.quorvel.Quorvel.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/example.quorvel.Quorvel.metainfo.xml" >/dev/null \
    || fail "the metainfo file does not validate"
[ "$("$prefix/bin/quorvel-eval" '3.14*(1+3)')" = "12.56" ] || fail "installed quorvel-eval"

echo "-- the Debian package"
[ "$(basename "$deb")" = "quorvel_${version}_$(dpkg --print-architecture).deb" ] || fail "package file $(basename "$deb")"
# Errors and warnings fail; an override in the package needs its reason on the line above it.
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || lintian_failed=1
grep -v '^running with root' "$work/lintian" || true
[ -z "${lintian_failed:-}" ] || fail "lintian found errors or warnings"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), not $version"
[ "$(field Section)" = "math" ] || fail "Section $(field Section)"
[ "$(field Recommends)" = "xdg-utils, fonts-wqy-microhei | fonts-noto-cjk" ] \
    || fail "Recommends: $(field Recommends)"
depends=$(field Depends)
echo "   Depends: $depends"
for dep in libc6 libqt6widgets6 libcurl4; do
    grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep"
done
! grep -q "fonts-" <<<"$depends" || fail "a font is in Depends: $depends"
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Ev '^\./$|^\./(control|md5sums)$' \
    && fail "the package has maintainer scripts"
dpkg-deb --contents "$deb" >"$work/contents"
for f in ./usr/bin/quorvel ./usr/bin/quorvel-eval ./usr/lib/quorvel/quorvel-update.so \
         ./usr/share/applications/example.quorvel.Quorvel.desktop \
         ./usr/share/metainfo/example.quorvel.Quorvel.metainfo.xml \
         ./usr/share/man/man1/quorvel.1.gz ./usr/share/man/man1/quorvel-eval.1.gz \
         ./usr/share/icons/hicolor/scalable/apps/quorvel.svg \
         ./usr/share/doc/quorvel/copyright ./usr/share/doc/quorvel/help.html; do
    grep -q " $f\$" "$work/contents" || fail "the package lacks $f"
done
unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
[ "$("$unpacked/usr/bin/quorvel-eval" '3.14*(1+3)')" = "12.56" ] || fail "unpacked quorvel-eval"
doc=$unpacked/usr/share/doc/quorvel
# Both changelogs begin with this version, so a new version cannot go out without its entry.
changes=$(zcat "$doc/changelog.gz")
grep -m 1 '^## ' <<<"$changes" | grep -q "^## $version " \
    || fail "changelog.gz does not begin with $version"
debian_changes=$(zcat "$doc/changelog.Debian.gz")
[ "${debian_changes%%$'\n'*}" = "quorvel ($version) unstable; urgency=medium" ] \
    || fail "changelog.Debian.gz does not begin with $version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$doc/copyright" \
    && grep -q '^License: Expat$' "$doc/copyright" \
    && grep -q '^ Permission is hereby granted' "$doc/copyright" || fail "the copyright file"
# Hardening: read-only relocations bound at start, the stack protector in every binary, and
# fortified functions where the compiler could not prove a call safe.
fortified=0
for binary in usr/bin/quorvel usr/bin/quorvel-eval usr/lib/quorvel/quorvel-update.so; do
    # Whole outputs, not pipes: grep -q ending a pipe early would fail it under pipefail.
    segments=$(readelf -lW "$unpacked/$binary")
    dynamic=$(readelf -dW "$unpacked/$binary")
    symbols=$(readelf --dyn-syms -W "$unpacked/$binary")
    grep -q GNU_RELRO <<<"$segments" || fail "$binary: no RELRO"
    grep -Eq 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "$binary: no BIND_NOW"
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$binary: no stack protector"
    if grep -q '__[a-z_]*_chk@' <<<"$symbols"; then fortified=$((fortified + 1)); fi
done
[ "$fortified" -gt 0 ] || fail "no binary calls a fortified function"

echo "-- the packaged calculator opens its installed help page"
# A stand-in for the desktop's opener, first on PATH, records the address it was given.
mkdir -p "$work/opener"
cat >"$work/opener/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" > "$work/opened.part" && mv "$work/opened.part" "$work/opened"
OPENER
chmod 755 "$work/opener/xdg-open"
mkdir -p "$work/help-home"
PATH="$work/opener:$PATH" HOME="$work/help-home" XDG_CONFIG_HOME="$work/help-home/.config" \
    xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
        "$0" & pid=$!
        win=$(timeout 20 xdotool search --sync --onlyvisible --pid $pid | head -n 1)
        xdotool windowactivate --sync $win 2>/dev/null || xdotool windowfocus --sync $win
        sleep 0.3
        xdotool key alt+h; sleep 0.5; xdotool key Down Down Return
        for _ in $(seq 50); do [ -e "$1" ] && break; sleep 0.1; done
        kill $pid; wait $pid 2>/dev/null || true' "$unpacked/usr/bin/quorvel" "$work/opened"
[ -e "$work/opened" ] || fail "Help opened nothing"
address=$(cat "$work/opened")
[ "$address" = "file:///usr/share/doc/quorvel/help.html" ] || fail "Help opened $address"
grep -q '<title>Quorvel Help</title>' "$unpacked${address#file://}" \
    || fail "$address is not the help page in the package"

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
