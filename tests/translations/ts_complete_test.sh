#!/usr/bin/env bash
# Every text of the sources has its English: lupdate, run over the sources into a copy of the
# translation, finds no text without a finished translation, and the copy is the file itself.
set -u
lupdate=$1 ts=$2 list=$3; shift 3
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/emcalc_en.ts"
"$lupdate" "$@" "@$list" -ts "$work/emcalc_en.ts" >"$work/log" 2>&1 || fail "lupdate failed: $(cat "$work/log")"
unfinished=$(grep -c 'type="unfinished"' "$work/emcalc_en.ts")
[[ $unfinished -eq 0 ]] || fail "$unfinished texts without English:
$(grep -B3 'type="unfinished"' "$work/emcalc_en.ts" | grep '<source>')"
cmp -s "$ts" "$work/emcalc_en.ts" || fail "translations/emcalc_en.ts is not what lupdate makes of the sources:
$(diff "$ts" "$work/emcalc_en.ts" | head -40)"
grep -q '<source>' "$ts" || fail "no text at all"
echo ok
