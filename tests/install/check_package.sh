#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages from a clean export of the
# tree as a distribution would (dpkg-buildpackage), has lintian judge both,
# checks that the package, the releases and the build dependencies agree
# with the tree, tries the bash completion, then unpacks the package into a
# temporary root (never into this machine) and starts the unpacked program
# as a normal user, who must get a data store in their home.
# Usage: check_package.sh <source dir>
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
work="$(mktemp -d)"
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

version="$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)"
tree="$work/duetide-$version"
mkdir "$tree"
# The tree as it stands, without builds or anything git ignores.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done \
    | tar --null -T - -cf -) | tar -xf - -C "$tree"
[ -x "$tree/debian/rules" ] || fail "the tree could not be exported with git"

# Without debug symbols: the test needs the package, not its debugger's
# files, and they double the compile time.
(cd "$tree" && DEB_BUILD_OPTIONS="parallel=2 noddebs nocheck" DEB_CXXFLAGS_APPEND=-g0 \
    dpkg-buildpackage -us -uc > "$work/build.log" 2>&1) \
    || { tail -40 "$work/build.log"; fail "dpkg-buildpackage did not build the packages"; }
dsc="$work/duetide_${version}.dsc"
deb="$(ls "$work"/duetide_"${version}"_*.deb)"
[ -f "$dsc" ] || fail "no source package"

for package in "$dsc" "$deb"; do
    # Info tags too, to be seen in the log; errors and warnings fail.
    lintian --display-info --fail-on error,warning "$package" > "$work/lintian.log" 2>&1 \
        || { cat "$work/lintian.log"; fail "lintian finds fault with $(basename "$package")"; }
    echo "lintian $(basename "$package"): $(grep -cE '^[EWIPX]: ' "$work/lintian.log" || true) tags"
    grep -E '^[EWIPX]: ' "$work/lintian.log" | sed 's/^/  /' || true
done

# One list of build dependencies: debian/control's is scripts/deps.sh's,
# less the compiler Debian takes for granted and plus debhelper.
source "$source_dir/scripts/deps.sh"
control_list() {
    sed -n "/^$1:/,/^[A-Z][A-Za-z-]*:/p" "$source_dir/debian/control" | sed "s/^$1://" \
        | grep -v '^[A-Z][A-Za-z-]*:' | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g' \
        | grep -v '^$' | grep -v '^\${' | sort
}
expected="$(printf '%s\n' "${DUETIDE_BUILD_PACKAGES[@]}" debhelper-compat | grep -vx build-essential | sort)"
[ "$(control_list Build-Depends)" = "$expected" ] \
    || fail "debian/control's Build-Depends and scripts/deps.sh differ: $(diff <(control_list Build-Depends) <(echo "$expected") | grep '^[<>]' | tr '\n' ' ')"
uses="$( (control_list Depends; control_list Recommends) | sort)"
for package in "${DUETIDE_USE_PACKAGES[@]}"; do
    echo "$uses" | grep -qx "$package" || fail "the package neither depends on nor recommends $package"
done

info="$(dpkg-deb -I "$deb")"
echo "$info" | grep -E '^ Package: duetide$' > /dev/null || fail "the package is not named duetide"
depends="$(echo "$info" | grep -E '^ Depends:')" || fail "the package declares no dependencies"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
    echo "$depends" | grep -q "$needed" || fail "the package does not depend on $needed: $depends"
done
echo "$info" | grep -E '^ Recommends:.*qt6-wayland' > /dev/null \
    || fail "the package does not recommend qt6-wayland"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/duetide usr/share/applications/org.duetide.duetide.desktop \
            usr/share/icons/hicolor/scalable/apps/org.duetide.duetide.svg \
            usr/share/icons/hicolor/48x48/apps/org.duetide.duetide.png \
            usr/share/metainfo/org.duetide.duetide.metainfo.xml \
            usr/share/mime/packages/org.duetide.duetide.xml \
            usr/share/bash-completion/completions/duetide \
            usr/share/man/man1/duetide.1.gz usr/share/doc/duetide/copyright \
            usr/share/doc/duetide/changelog.gz; do
    [ -e "$root/$file" ] || fail "the package lacks $file"
done
objdump -h "$root/usr/bin/duetide" | grep -q '\.comment' && fail "the binary keeps its .comment section"

# Every place that names the release names the newest entry of the changelog.
program() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 "$root/usr/bin/duetide" "$@"; }
[ "$(program --version | head -1)" = "Duetide $version" ] || fail "--version says $(program --version | head -1), the changelog $version"
program --version | grep -q '^Copyright' || fail "--version carries no copyright line"
zcat "$root/usr/share/man/man1/duetide.1.gz" | grep -q "^\.TH DUETIDE 1 .*\"Duetide $version\"" \
    || fail "the manual page is not of release $version"
# Each release of the changelog is in the software centre's list, in the
# same order and on the same day.
changelog="$(dpkg-parsechangelog -l "$source_dir/debian/changelog" --format rfc822 --all \
    | while IFS= read -r line; do
        case $line in
            Version:*) version_seen="${line#Version: }" ;;
            Date:*) echo "$version_seen $(date -u -d "${line#Date: }" +%F)" ;;
        esac
    done)"
releases="$(xmllint --xpath '//release' "$root/usr/share/metainfo/org.duetide.duetide.metainfo.xml" \
    | grep -o '<release version="[^"]*" date="[^"]*"' | sed 's/<release version="\([^"]*\)" date="\([^"]*\)"/\1 \2/')"
[ "$releases" = "$changelog" ] \
    || fail "the software centre's releases ($(echo $releases)) are not the changelog's ($(echo $changelog))"

grep -qx 'MimeType=application/x-duetide-transfer;text/calendar;' "$root/usr/share/applications/org.duetide.duetide.desktop" \
    || fail "the desktop file does not open transfer files and calendars"
grep -q 'pattern="\*.dtxf"' "$root/usr/share/mime/packages/org.duetide.duetide.xml" \
    || fail "the MIME file does not claim *.dtxf"
# The manual page keeps step with --help: every option there is in it.
help="$(program --help)"
man="$(zcat "$root/usr/share/man/man1/duetide.1.gz" | sed 's/\\-/-/g')"
for option in $(echo "$help" | grep -oE -- '--[a-z-]+' | sort -u); do
    echo "$man" | grep -q -- "$option" || fail "the manual page lacks $option"
done
for section in ENVIRONMENT BUGS "SEE ALSO"; do
    echo "$man" | grep -q "^\.SH \"\?$section" || fail "the manual page has no $section"
done
desktop-file-validate "$root/usr/share/applications/org.duetide.duetide.desktop" \
    || fail "the desktop file does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.duetide.duetide.metainfo.xml" \
    > "$work/appstream.log" || { cat "$work/appstream.log"; fail "the metainfo does not validate"; }

# The bash completion, through bash's own completion machinery.
mkdir -p "$work/files/Course work"
touch "$work/files/deadlines.ics" "$work/files/Maths.dtxf" "$work/files/notes.txt"
complete_line() {
    (cd "$work/files" && PATH="$root/usr/bin:$PATH" bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$1/usr/share/bash-completion/completions/duetide"
        shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
        _duetide duetide "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
        printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$root" "$@")
}
[ "$(complete_line duetide --exp)" = "--export-ics" ] \
    || fail "--exp completes to: $(complete_line duetide --exp | tr '\n' ' ')"
[ "$(complete_line duetide --export-ics '' | tr '\n' '|')" = "Course work|deadlines.ics|" ] \
    || fail "after --export-ics the completion offers: $(complete_line duetide --export-ics '' | tr '\n' '|')"
[ "$(complete_line duetide '' | tr '\n' '|')" = "Course work|Maths.dtxf|deadlines.ics|" ] \
    || fail "a file to open completes to: $(complete_line duetide '' | tr '\n' '|')"

# A normal user (nobody) with a home of their own; the program sits under
# usr/bin, far from any home folder, and cannot write at the top of the volume.
home="$work/home"
mkdir -p "$home"
chown 65534:65534 "$home"
chmod 755 "$work"
cp "${XAUTHORITY:-/dev/null}" "$work/Xauthority" 2>/dev/null || true
chmod 644 "$work/Xauthority" 2>/dev/null || true
setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME="$home" XAUTHORITY="$work/Xauthority" QT_QPA_PLATFORM=xcb \
    "$root/usr/bin/duetide" &
pid=$!
store="$home/Ferrowind/Duetide"
for _ in $(seq 200); do
    [ -f "$store/Projects.txt" ] && xdotool search --onlyvisible --name '^Duetide$' > /dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || fail "the unpacked program ended early"
    sleep 0.1
done
[ -f "$store/Projects.txt" ] || fail "no data store in the user's home folder"
[ "$(cat "$store/Projects.txt")" = "0" ] || fail "a new store's Projects.txt does not hold 0"
[ "$(stat -c %u "$store")" = "65534" ] || fail "the store does not belong to the user"
xdotool search --onlyvisible --name '^Duetide$' > /dev/null || fail "the button bar did not appear"
echo "1 passed, 0 failed"
