#!/usr/bin/env bash
# Starts Korvela under a virtual X server with a sample plan, opens every screen in turn and
# writes one PNG per screen into build/screenshots/.
set -euo pipefail
build=${1:?usage: screenshots.sh BUILD_DIR}
here=$(cd "$(dirname "$0")/.." && pwd)
program=$(cd "$build" && pwd)/app/korvela
out="$here/build/screenshots"
mkdir -p "$out"
[[ -x "$program" ]] || { echo "error: $program is not built" >&2; exit 1; }

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
# Korvela keeps the plans it used in its settings: here, never the user's own.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cp "$here/tests/fixtures/sample.dta" "$work/UserData.dta"
# The two plans of the comparison, a base and a variant of it.
cp "$here/tests/fixtures/base.dta" "$work/base.dta"
cp "$here/tests/fixtures/sell-bonds-first.dta" "$work/sell bonds first.dta"

xvfb_pid=
korvela_pid=
cleanup() {
  [[ -n "$korvela_pid" ]] && kill "$korvela_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number, chosen by the server itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

(cd "$work" && QT_QPA_PLATFORM=xcb exec "$program") >"$work/korvela.log" 2>&1 &
korvela_pid=$!

# The window of a screen, once it is visible.
window() {
  local name=$1 id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "error: no window \"$name\"" >&2
  cat "$work/korvela.log" >&2
  return 1
}

gone() {
  local name=$1
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^${name}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Opens a dialog through the File menu of a window (Alt+F, then the entry's key) and prints the
# dialog's window. A key sent while the program is still busy can be lost: try a few times.
open_from_file_menu() {
  local from=$1 key=$2 caption=$3 id
  for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$from" 2>/dev/null || true
    xdotool key --window "$from" alt+f 2>/dev/null || true
    sleep 0.3
    xdotool key --window "$from" "$key" 2>/dev/null || true
    for _ in $(seq 30); do
      id=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n1 || true)
      [[ -n "$id" ]] && { echo "$id"; return 0; }
      sleep 0.1
    done
    xdotool key --window "$from" Escape 2>/dev/null || true  # a menu left open
  done
  echo "error: File menu of the window gave no \"$caption\"" >&2
  return 1
}

shot() {
  local id=$1 file=$2
  sleep 0.3  # let the window finish painting
  import -window "$id" "$out/$file"
  echo "wrote build/screenshots/$file"
}

# Clicks the centre of a control given in the screen's design pixels. Screens with a menu bar
# have their client area below it: designHeight - 46 is the client height as laid out.
click() {
  local id=$1 menuClientHeight=$2 left=$3 top=$4 width=$5 height=$6 offset=0
  if [[ "$menuClientHeight" -gt 0 ]]; then
    eval "$(xdotool getwindowgeometry --shell "$id")"
    offset=$((HEIGHT - menuClientHeight))
  fi
  xdotool mousemove --window "$id" $((left + width / 2)) $((offset + top + height / 2)) click 1
}

title=$(window "Title Page")
shot "$title" 01-title.png
click "$title" $((334 - 46)) 192 256 97 25            # Enter Data
input=$(window "Data Input Screen")
shot "$input" 02-data-input.png

# name, file, data input button (left top width height), Done (left top width height)
screens=(
  "Continued Earnings|03-earnings.png|472 48 121 25|320 240 81 25"
  "Entitlements|04-entitlements.png|480 80 105 25|352 240 81 25"
  "IRAs|05-iras.png|480 112 105 25|440 344 73 25"
  "Debt Investments|06-bonds.png|480 144 105 25|408 240 57 25"
  "Equity Investments|07-stocks.png|480 176 105 25|512 240 81 25"
)
for entry in "${screens[@]}"; do
  IFS='|' read -r name file button done <<<"$entry"
  input=$(window "Data Input Screen")
  # shellcheck disable=SC2086
  click "$input" $((317 - 46)) $button
  id=$(window "$name")
  shot "$id" "$file"
  # shellcheck disable=SC2086
  click "$id" 0 $done
  # Leaving a grid may correct an entry with a warning: picture the first one, answer each.
  warned=
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^${name}\$" >/dev/null 2>&1 || break
    box=$(xdotool search --onlyvisible --name '^Warning$' 2>/dev/null | head -n1 || true)
    if [[ -n "$box" ]]; then
      [[ -z "$warned" ]] && shot "$box" "${file%.png}-warning.png" && warned=1
      # The box's only button, OK, sits in its bottom right corner.
      eval "$(xdotool getwindowgeometry --shell "$box")"
      xdotool mousemove --window "$box" $((WIDTH - 45)) $((HEIGHT - 22)) click 1 2>/dev/null || true
    fi
    sleep 0.1
  done
  gone "$name"
done

input=$(window "Data Input Screen")
click "$input" $((317 - 46)) 224 232 137 25           # Show Results
calc=$(window "Calculation")
shot "$calc" 08-results.png
# Quick Help > Retention Values, through the menu's keys.
xdotool windowfocus --sync "$calc" 2>/dev/null || true
xdotool key --window "$calc" alt+q
sleep 0.3
xdotool key --window "$calc" v
sleep 0.3
shot "$calc" 09-results-quick-help.png

# Help > Table of Contents on the title screen opens the help window.
title=$(window "Title Page")
xdotool windowfocus --sync "$title" 2>/dev/null || true
xdotool key --window "$title" alt+h
sleep 0.3
xdotool key --window "$title" Return
help=$(window "Korvela Help")
shot "$help" 10-help.png

# The worked example, the contents' third link: Tab moves from link to link, Return follows it.
# A key sent just after the window appeared can be lost, so Return is pressed until the page
# in the window changes.
xdotool windowfocus --sync "$help" 2>/dev/null || true
xdotool key --window "$help" Tab Tab Tab
sleep 0.3
contents=$(import -window "$help" png:- | md5sum)
for _ in $(seq 10); do
  xdotool key --window "$help" Return
  sleep 0.5
  [[ $(import -window "$help" png:- | md5sum) != "$contents" ]] && break
done
shot "$help" 11-help-worked-example.png

# File > Print on the Results screen (its quick help closed first): the system print dialog,
# printing to a PDF file, and the page it printed.
calc=$(window "Calculation")
click "$calc" $((434 - 46)) 32 336 569 33             # Exit this Help Screen
print=$(open_from_file_menu "$calc" p "Print")
shot "$print" 12-print-dialog.png
xdotool windowfocus --sync "$print" 2>/dev/null || true
xdotool key --window "$print" alt+f ctrl+a
xdotool type --window "$print" "$work/printed.pdf"
# The dialog closes as Return goes down, so sending the key's release can find its window gone.
xdotool key --window "$print" Return 2>/dev/null || true
gone "Print"
# The printer writes the file as it goes: wait until it reads as a whole PDF.
pdf_done() { pdfinfo "$1" >/dev/null 2>&1; }
for _ in $(seq 100); do pdf_done "$work/printed.pdf" && break; sleep 0.1; done
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/printed.pdf" "$out/13-printed-results"
echo "wrote build/screenshots/13-printed-results.png"

# File > Export Results: the file dialog, and the first page of the PDF report it writes.
export_dialog=$(open_from_file_menu "$calc" e "Export Results")
shot "$export_dialog" 14-export-dialog.png
# Save takes the suggested name once the dialog has read the folder: press it until it does.
for _ in $(seq 20); do
  export_dialog=$(xdotool search --onlyvisible --name '^Export Results$' 2>/dev/null | head -n1 || true)
  [[ -n "$export_dialog" ]] || break
  xdotool windowfocus --sync "$export_dialog" 2>/dev/null || true
  # The dialog may close between the search above and this key.
  xdotool key --window "$export_dialog" Return 2>/dev/null || true
  sleep 0.5
done
gone "Export Results"
report="$work/Korvela Results.pdf"
for _ in $(seq 100); do pdf_done "$report" && break; sleep 0.1; done
pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$report" "$out/15-report-page-1"
echo "wrote build/screenshots/15-report-page-1.png"

# File > Open base.dta on the Results screen (its changes let go), then File > Compare With >
# Another Plan... "sell bonds first.dta": the Compare Plans window.
calc=$(window "Calculation")
open_dialog=$(open_from_file_menu "$calc" o "Open Plan")
xdotool windowfocus --sync "$open_dialog" 2>/dev/null || true
sleep 0.5
xdotool type --window "$open_dialog" "$work/base.dta"
# A file dialog takes the name once it has read the folder: Return is pressed until it does.
press_return_until_gone() {
  local caption=$1 id
  for _ in $(seq 20); do
    id=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n1 || true)
    [[ -n "$id" ]] || break
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key --window "$id" Return 2>/dev/null || true
    sleep 0.5
  done
  gone "$caption"
}
press_return_until_gone "Open Plan"
for _ in $(seq 20); do
  question=$(xdotool search --onlyvisible --name '^Confirm$' 2>/dev/null | head -n1 || true)
  [[ -n "$question" ]] && { xdotool key --window "$question" n 2>/dev/null || true; break; }
  sleep 0.1
done
calc=$(window "Calculation — base.dta")
compare_dialog=
for _ in 1 2 3 4 5; do
  xdotool windowfocus --sync "$calc" 2>/dev/null || true
  xdotool key --window "$calc" alt+f 2>/dev/null || true
  sleep 0.3
  xdotool key --window "$calc" w 2>/dev/null || true
  sleep 0.3
  xdotool key --window "$calc" a 2>/dev/null || true
  compare_dialog=$(window "Compare With" 2>/dev/null) && break
  xdotool key --window "$calc" Escape Escape 2>/dev/null || true
done
[[ -n "$compare_dialog" ]] || { echo "error: no \"Compare With\" dialog" >&2; exit 1; }
xdotool windowfocus --sync "$compare_dialog" 2>/dev/null || true
sleep 0.5
xdotool type --window "$compare_dialog" "$work/sell bonds first.dta"
press_return_until_gone "Compare With"
compare=$(window "Compare Plans")
shot "$compare" 16-compare-plans.png
