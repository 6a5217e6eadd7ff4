#!/usr/bin/env bash
# --help, --version and a bad option, answered with no display at all.
set -u
emcalc=$1 version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*"; exit 1; }

out=$("$emcalc" --help 2>&1) || fail "--help exited $?: $out"
[[ $out == "Usage: emcalc [options]"* ]] || fail "--help printed: $out"
out=$("$emcalc" --version 2>&1) || fail "--version exited $?: $out"
[[ $out == "emcalc $version" ]] || fail "--version printed: $out"
err=$("$emcalc" --no-such-option 2>&1 >/dev/null); rc=$?
[[ $rc -eq 2 ]] || fail "a bad option exited $rc"
[[ $(printf '%s\n' "$err" | wc -l) -eq 1 && $err == "emcalc: Unknown option 'no-such-option'."* ]] || fail "a bad option printed: $err"
echo ok
