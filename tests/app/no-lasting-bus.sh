#!/usr/bin/env bash
# Korvela started on an X desktop that has no session bus (DBUS_SESSION_BUS_ADDRESS unset, as
# on a bare X session) leaves no bus process behind once it has ended: neither dbus-launch nor
# a dbus-daemon started for it may still run. Skipped (77) without Xvfb or dbus-launch, which
# is what would start them.
# Usage: no-lasting-bus.sh KORVELA PLAN_FILE
set -u
korvela=$1 plan=$2
for tool in Xvfb dbus-launch xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: not tried"; exit 77; }
done
work=$(mktemp -d)
# Korvela keeps the plans it used in its settings: here, never the user's own.
export XDG_CONFIG_HOME="$work/config"
display=
xvfb=
app=
cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null
  # Whatever bus process was started for this display ends with the test, passed or failed.
  [[ -n $display ]] && for pid in $(bus_processes); do kill "$pid" 2>/dev/null; done
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The bus processes that run for this test's display: their environment names it.
bus_processes() {
  local pid
  for pid in $(pgrep -x dbus-launch; pgrep -x dbus-daemon); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$display" && echo "$pid"
  done
}

for n in $(shuf -i 600-999 -n 20); do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  display=":$n"
  for _ in $(seq 50); do DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; xvfb= display=
done
[[ -n $display ]] || { echo "no virtual display could be started"; exit 1; }

mkdir -p "$work/plan" "$work/runtime" && chmod 700 "$work/runtime"
cp "$plan" "$work/plan/UserData.dta"
(cd "$work/plan" && exec env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
  DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$korvela") \
  >"$work/korvela.log" 2>&1 &
app=$!
shown=
for _ in $(seq 100); do
  DISPLAY=$display xdotool search --onlyvisible --name '^Title Page$' >/dev/null 2>&1 && { shown=1; break; }
  sleep 0.1
done
[[ -n $shown ]] || { echo "the title screen did not appear"; cat "$work/korvela.log"; exit 1; }
sleep 1
kill "$app"; wait "$app" 2>/dev/null; app=
sleep 0.5
left=$(bus_processes)
if [[ -n $left ]]; then
  echo "still running after Korvela ended:"
  for pid in $left; do ps -o pid=,args= -p "$pid"; done
  exit 1
fi
echo "no bus process outlives Korvela"
