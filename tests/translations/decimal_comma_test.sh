#!/usr/bin/env bash
# Under a locale that writes decimal commas (de_DE, made here from Debian's locale sources),
# the windows and emcalc-cli read and write numbers with points, as under any other.
set -u
cli=$1 windows=$2
fail() { echo "FAIL: $*"; exit 1; }
export LOCPATH=$(mktemp -d); trap 'rm -rf "$LOCPATH"' EXIT
localedef -i de_DE -f UTF-8 "$LOCPATH/de_DE.UTF-8" 2>/dev/null || fail "localedef could not make de_DE.UTF-8"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
out=$("$cli" shield solid --source plane --material copper --f 1 --l 0.01 2>&1) || fail "emcalc-cli refused: $out"
[[ $out == " 121.09" ]] || fail "emcalc-cli printed: $out"
QT_QPA_PLATFORM=offscreen "$windows" --gtest_brief=1 >"$LOCPATH/log" 2>&1 || fail "window tests: $(grep -A5 Failure "$LOCPATH/log" | head -30)"
echo ok
