#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree, builds the Debian package and
# inspects it, and checks where an installed calculator keeps its files: beside the executable of
# a portable copy or of a copy in a writable folder of one's own, and in the user's configuration
# folder for an install into the configured prefix or a system folder, even when run as root.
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
nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
calculate_once() { # BINARY HOME [COMMAND PREFIX...]: types 6*7 and Enter, then closes it
    local binary=$1 home=$2
    shift 2
    "$@" env -u XDG_CONFIG_HOME HOME="$home" \
        xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
            "$0" & pid=$!
            win=$(timeout 20 xdotool search --sync --onlyvisible --pid $pid | head -n 1)
            xdotool windowactivate --sync $win 2>/dev/null || xdotool windowfocus --sync $win
            sleep 0.3
            xdotool type --delay 20 "6*7"; xdotool key Return; sleep 0.5
            kill $pid; wait $pid 2>/dev/null || true' "$binary"
}
new_home() { # NAME [OWNER]: an empty home folder
    local home=$work/$1
    mkdir -p "$home"
    [ -z "${2:-}" ] || chown "$2" "$home"
    echo "$home"
}
history_in() { # FOLDER: the history file there, if any
    cat "$1/history.ini" 2>/dev/null || true
}
export -f calculate_once
if [ "$(id -u)" -eq 0 ]; then
    as_user=("${nobody[@]}")
    user_owned=65534:65534
else
    as_user=()
    user_owned=
fi

# The temporary prefix is no system folder: whoever may write there keeps the files there, and
# an ordinary user who may not keeps them in the configuration folder.
if [ "$(id -u)" -eq 0 ]; then
    home=$(new_home home-root)
    calculate_once "$prefix/bin/quorvel" "$home"
    [ "$(history_in "$prefix/bin")" = $'6*7\r' ] \
        || fail "root did not keep the history beside a copy installed into a folder of its own"
    rm -f "$prefix/bin/history.ini"
fi
home=$(new_home home-user $user_owned)
[ "$(id -u)" -eq 0 ] || chmod a-w "$prefix/bin"
calculate_once "$prefix/bin/quorvel" "$home" "${as_user[@]}"
[ "$(history_in "$home/.config/quorvel")" = $'6*7\r' ] \
    || fail "a read-only install did not keep its history in ~/.config/quorvel"
[ ! -e "$prefix/bin/history.ini" ] || fail "a read-only install wrote beside its executable"
chmod u+w "$prefix/bin"

portable=$work/portable
mkdir -p "$portable"
cp "$prefix/bin/quorvel" "$portable/"
[ -z "$user_owned" ] || chown -R "$user_owned" "$portable"
calculate_once "$portable/quorvel" "$home" "${as_user[@]}"
[ "$(history_in "$portable")" = $'6*7\r' ] \
    || fail "a writable copy did not keep its history beside the executable"

# The configured prefix and the system's folders, writable for root: a private mount namespace
# puts empty folders over them, so the real install runs there and the machine stays untouched.
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
if [ "$(id -u)" -ne 0 ] || ! unshare --mount --propagation private true 2>/dev/null; then
    echo "   SKIPPED: installs into $configured and /opt (needs root and a mount namespace)"
elif [ ! -d "$configured" ] || [ ! -d /opt ]; then
    echo "   SKIPPED: installs into $configured and /opt (a folder to mount over is missing)"
else
    staged=$work/staged
    DESTDIR=$staged cmake --install "$build" >/dev/null
    mkdir -p "$work/opt/quorvel/bin" "$work/opt/portable"
    cp "$prefix/bin/quorvel" "$work/opt/quorvel/bin/"
    cp "$prefix/bin/quorvel" "$work/opt/portable/"
    : >"$work/opt/portable/config.ini"
    root_home=$(new_home home-root-installed)
    user_home=$(new_home home-user-installed 65534:65534)
    opt_home=$(new_home home-root-opt)
    unshare --mount --propagation private bash -euc '
        mount --bind "$0$1" "$1"
        mount --bind "$2/opt" /opt
        calculate_once "$1/bin/quorvel" "$3"
        calculate_once "$1/bin/quorvel" "$4" setpriv --reuid=65534 --regid=65534 --clear-groups --
        calculate_once /opt/quorvel/bin/quorvel "$5"
        calculate_once /opt/portable/quorvel "$5"' \
        "$staged" "$configured" "$work" "$root_home" "$user_home" "$opt_home"
    [ -z "$(history_in "$staged$configured/bin")" ] \
        || fail "root wrote its history beside $configured/bin/quorvel"
    [ "$(history_in "$root_home/.config/quorvel")" = $'6*7\r' ] \
        || fail "root did not keep the history of $configured/bin/quorvel in ~/.config/quorvel"
    [ "$(history_in "$user_home/.config/quorvel")" = $'6*7\r' ] \
        || fail "a user did not keep the history of $configured/bin/quorvel in ~/.config/quorvel"
    [ -z "$(history_in "$work/opt/quorvel/bin")" ] \
        || fail "root wrote its history beside /opt/quorvel/bin/quorvel"
    [ "$(history_in "$opt_home/.config/quorvel")" = $'6*7\r' ] \
        || fail "root did not keep the history of /opt/quorvel/bin/quorvel in ~/.config/quorvel"
    [ "$(history_in "$work/opt/portable")" = $'6*7\r' ] \
        || fail "a portable copy under /opt with its config.ini did not keep its history there"
fi
echo "install checks passed"
