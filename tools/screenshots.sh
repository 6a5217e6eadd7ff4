#!/usr/bin/env bash
# Makes the user guide's pictures of every window again: builds, then drives every window
# offscreen as a user would and writes docs/images/<window>.png. The user's own data folder
# is not touched (the windows run with Qt's test folders).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
make build BUILD="$build" JOBS="${JOBS:-$(nproc)}" >/dev/null
mkdir -p docs/images
QT_QPA_PLATFORM=offscreen EMCALC_SHOTS="$PWD/docs/images" "$build/tests/docs/screenshots" --gtest_brief=1
ls docs/images
