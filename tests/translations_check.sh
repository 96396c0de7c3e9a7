#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text of the program is translated in every catalogue: lupdate run
# over the sources (into a copy) must leave no unfinished entry, so a new
# text without its translations fails here.
# Usage: translations_check.sh <source dir> <lupdate> <lrelease>
set -euo pipefail
source_dir="$1"; lupdate="$2"; lrelease="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source_dir"/translations/*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    # English needs only its plural forms; the sources hold the rest.
    only=()
    [ "$(basename "$ts")" = duetide_en.ts ] && only=(-pluralonly)
    "$lupdate" -silent -no-obsolete -locations none "${only[@]}" "$source_dir/src" -ts "$copy" > /dev/null 2>&1
    report="$("$lrelease" "$copy" -qm "$work/out.qm")"
    # A new text shows as "untranslated", a half-done one as "unfinished".
    if ! echo "$report" | grep -q ' 0 unfinished' || echo "$report" | grep -q 'untranslated'; then
        echo "FAIL: $(basename "$ts"): $report"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "1 passed, 0 failed"
exit "$status"
