#!/usr/bin/env bash
# Runs a test program on an X server of its own (a 1366 × 768 screen) under openbox, the way a
# student's desktop stacks and places windows, and stops both afterwards.
# Usage: run.sh <program> [arguments...]
set -euo pipefail

for tool in Xvfb openbox xdotool xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (bash scripts/install-deps.sh installs it)"
    exit 1
  fi
done

work=$(mktemp -d)
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
}
trap 'stop; rm -rf "$work"' EXIT

export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Waits up to ten seconds for a command to succeed.
wait_for() {
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# The X server and the window manager; true once openbox manages the screen.
start() {
  rm -f "$work/display"
  # Xvfb takes a free display number itself and writes it once it accepts clients.
  # -noreset: the server would otherwise reset as the probe (xprop) leaves, and a busy machine lets
  # openbox try to connect in the middle of that reset.
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  wait_for test -s "$work/display" || return 1
  export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
  wait_for xprop -root || return 1
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for managed
}

# A display number taken by another server at the same moment fails the first try now and then.
for try in 1 2 3; do
  start && break
  cat "$work/xvfb.log" "$work/openbox.log" 2>/dev/null || true
  stop
  if [ "$try" = 3 ]; then
    echo "FAIL: no X server with openbox"
    exit 1
  fi
done

QT_QPA_PLATFORM=xcb "$@"
