#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages that building, running and testing Duetide need, in one
# place. Sourced by scripts/run and scripts/test; installs only what is missing.
set -euo pipefail

# What building needs: debian/control's Build-Depends, with the compiler
# that Debian takes for granted there (the package test holds them equal).
DUETIDE_BUILD_PACKAGES=(build-essential cmake pkgconf qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libxcb1-dev libical-dev qtkeychain-qt6-dev libwayland-dev wayland-protocols)
# What the planner uses when it runs, beyond the libraries it links: the
# package's Depends and Recommends.
DUETIDE_USE_PACKAGES=(fonts-liberation2 qt6-translations-l10n)
DUETIDE_RUN_PACKAGES=("${DUETIDE_BUILD_PACKAGES[@]}" "${DUETIDE_USE_PACKAGES[@]}")
DUETIDE_TEST_PACKAGES=("${DUETIDE_RUN_PACKAGES[@]}"
    xvfb xauth x11-utils xdotool imagemagick
    clang libclang-rt-14-dev libbenchmark-dev
    desktop-file-utils appstream dpkg-dev debhelper git bash-completion file openbox lintian libxml2-utils python3-icalendar calcurse libglib2.0-bin dunst dbus-daemon wmctrl kwin-x11 weston xterm qt6-wayland python3-radicale xandikos python3-caldav todoman vdirsyncer sway grim)

duetide_install() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
