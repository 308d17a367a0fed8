#!/usr/bin/env bash
# Korvela's start-up and memory against a bare Qt window, offscreen and on a virtual X desktop
# with a window manager (Xvfb and openbox), as one run of korvela-startup-ratio.
set -euo pipefail
build=${1:?usage: startup.sh BUILD_DIR}
driver=$(cd "$build" && pwd)/bench/korvela-startup-ratio
[[ -x "$driver" ]] || { echo "error: $driver is not built" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
# Korvela keeps the plans it used in its settings: here, never the user's own.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# A free display number, chosen by the server itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "error: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(head -n1 "$work/display")"

# The window manager tells when it is ready by running its start-up command.
DISPLAY=$display openbox --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do [[ -e "$work/wm-ready" ]] && break; sleep 0.1; done
[[ -e "$work/wm-ready" ]] || { echo "error: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

"$driver" --pairs "${STARTUP_PAIRS:-21}" --display "$display"
