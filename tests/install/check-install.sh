#!/usr/bin/env bash
# Installs the build tree into a fresh prefix and checks what a desktop and its users find
# there: both programs, the help, a desktop entry and metainfo that their validators accept,
# the icon in every size, the manual pages and the licence. The installed program is then run
# from another folder without a display.
set -euo pipefail
build=${1:?usage: check-install.sh BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
need() { [[ -e $prefix/$1 ]] || fail "$1 is not installed"; }

need bin/korvela
need bin/korvela-report
need share/korvela/help/Korvela.html
need share/korvela/help/tutorial.html
need share/doc/korvela/LICENSE
need share/man/man1/korvela.1
need share/man/man1/korvela-report.1
need share/icons/hicolor/scalable/apps/korvela.svg

desktop=$prefix/share/applications/org.korvela.Korvela.desktop
metainfo=$prefix/share/metainfo/org.korvela.Korvela.metainfo.xml
[[ -f $desktop ]] && { desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"; }
[[ -f $desktop ]] || fail "no desktop entry"
grep -q '^Keywords=.' "$desktop" || fail "the desktop entry has no keywords"
grep -q '^Exec=env QT_SCALE_FACTOR=[0-9.]* korvela --last-plan$' "$desktop" ||
  fail "the desktop entry has no action with larger text that opens the plan used last"
# From the menu the plan used last opens, never one loose in the home folder.
grep -q '^Exec=korvela --last-plan$' "$desktop" ||
  fail "the desktop entry does not open the plan used last"
[[ -f $metainfo ]] || fail "no metainfo"
[[ -f $metainfo ]] && { appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli rejects the metainfo"; }; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the metainfo does not name the licence"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$prefix/share/doc/korvela/LICENSE" ||
  fail "the licence is not the GPL's text"

for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/korvela.png
  if [[ ! -f $png ]]; then fail "no ${size}x${size} icon"; continue; fi
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size-pixel PNG"
done

for page in korvela korvela-report; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "the manual page of $page has warnings: $warnings"
done

# Started from another folder without a display: the version and the help, and nothing
# written anywhere.
elsewhere=$work/elsewhere
mkdir "$elsewhere"
run() { (cd "$elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"); }
run "$prefix/bin/korvela" --version | grep -q '^korvela [0-9]' || fail "korvela --version"
run "$prefix/bin/korvela" --help | grep -q '^Usage: korvela' || fail "korvela --help"
status=0
run "$prefix/bin/korvela" 2>"$work/err" || status=$?
[[ $status -eq 1 ]] || fail "korvela without a display exits with $status"
grep -q 'korvela-report' "$work/err" || fail "korvela without a display does not name korvela-report"
run "$prefix/bin/korvela-report" --help >/dev/null || fail "korvela-report --help"
[[ -z $(ls -A "$elsewhere") ]] || fail "the programs wrote into the folder: $(ls -A "$elsewhere")"

[[ $failures -eq 0 ]] || exit 1
echo "the installed tree is complete"
