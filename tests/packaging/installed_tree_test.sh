#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a desktop and a software
# centre read from it: installed_tree_test.sh BUILD_DIR VERSION CHECK
# CHECK is one of: desktop, mime, appstream, man, icons, cli, programs.
set -u
build=$1 version=$2 check=$3
fail() { echo "FAIL: $*"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"
share=$root/usr/share
id=io.github.emcalc.emcalc

case $check in
desktop)
  file=$share/applications/$id.desktop
  desktop-file-validate "$file" || fail "desktop-file-validate"
  grep -qx 'Name=EMC Calculator' "$file" || fail "English Name"
  grep -qx 'Name\[zh_CN\]=电磁兼容计算程序' "$file" || fail "Chinese Name"
  grep -qx 'Categories=Science;Engineering;' "$file" || fail "Categories"
  grep -q '^Keywords=' "$file" && grep -q '^Keywords\[zh_CN\]=' "$file" || fail "Keywords"
  grep -qx 'Exec=emcalc %f' "$file" || fail "Exec takes a file"
  grep -qx 'MimeType=application/x-emcalc-task;' "$file" || fail "MimeType"
  ;;
mime)
  # The installed type compiles into a MIME database that names task files by glob and by content.
  mime=$share/mime
  [ -f "$mime/packages/$id.xml" ] || fail "$id.xml in mime/packages"
  update-mime-database "$mime" || fail "update-mime-database"
  grep -q '^60:application/x-emcalc-task:\*\.emcalc\.json$' "$mime/globs2" || fail "glob: $(cat "$mime/globs2")"
  grep -qa 'emcalc-task' "$mime/magic" || fail "magic"
  grep -q '^application/x-emcalc-task application/json$' "$mime/subclasses" || fail "not a kind of JSON"
  ;;
appstream)
  file=$share/metainfo/$id.metainfo.xml
  appstreamcli validate --no-net --pedantic "$file" || fail "appstreamcli validate"
  grep -q "<release version=\"$version\"" "$file" || fail "release $version"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$file" || fail "launchable"
  grep -q 'xml:lang="zh-CN"' "$file" || fail "Chinese summary"
  grep -q '<lang percentage="100">en</lang>' "$file" || fail "English is not listed as a translation"
  # Each screenshot is one of the guide's pictures, installed with it.
  for name in $(grep -o '<image>[^<]*</image>' "$file" | sed 's#</image>##; s#.*/##'); do
    [ -f "$share/doc/emcalc/images/$name" ] || fail "screenshot $name is not among the guide's pictures"
  done
  ;;
man)
  page=$share/man/man1/emcalc.1.gz
  head=$(gzip -dc "$page" | head -3) || fail "$page"
  [[ $head == ".TH EMCALC 1 \""*"\" \"emcalc $version\" \"User Commands\""$'\n'".SH NAME"$'\n'"emcalc \\- "* ]] \
    || fail "first lines: $head"
  out=$(gzip -dc "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man -l - 2>&1) || fail "man -l: $out"
  [[ $out == *"--version"* ]] || fail "rendered page lacks --version"
  [[ $out == *"--lang"* && $out == *"LANGUAGE"* ]] || fail "rendered page does not say how the language is chosen"
  ;;
cli)
  "$root/usr/bin/emcalc-cli" --version | grep -qx "emcalc-cli $version" || fail "emcalc-cli --version"
  page=$share/man/man1/emcalc-cli.1.gz
  out=$(gzip -dc "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man -l - 2>&1) || fail "man -l: $out"
  [[ $out == *"touchstone"* && $out == *"--format"* ]] || fail "rendered emcalc-cli page lacks its subcommands"
  [[ $out == *"--lang"* ]] || fail "rendered emcalc-cli page does not say how the language is chosen"
  ;;
icons)
  [ -f "$share/icons/hicolor/scalable/apps/emcalc.svg" ] || fail "SVG icon"
  for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/emcalc.png
    file -b "$png" | grep -q "PNG image data, $size x $size" || fail "$png: $(file -b "$png")"
  done
  ;;
programs)
  # The installed program answers without a display.
  [ -x "$root/usr/bin/emcalc" ] || fail "usr/bin/emcalc"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/emcalc" --version 2>&1) \
    || fail "installed emcalc --version: $out"
  [[ $out == "emcalc $version" ]] || fail "installed emcalc --version printed: $out"
  ;;
*) fail "unknown check $check" ;;
esac
echo ok
