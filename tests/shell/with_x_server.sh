#!/usr/bin/env bash
# Runs a window test in a real X server of its own: first alone, then under the
# window manager openbox. Xvfb picks a free display itself; both are stopped at the
# end. Exit 77 (skipped) when Xvfb or openbox is missing.
set -uo pipefail
test_program=$1
command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xprop >/dev/null ||
  { echo "with_x_server: Xvfb, openbox or xprop missing" >&2; exit 77; }

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "with_x_server: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
# The keyboard library of the X platform hands strndup names that end at their length,
# not at a NUL, which the strict string checks of the sanitized build take for a read
# past the end; only this test starts the X platform.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"

echo "with_x_server: $DISPLAY without a window manager"
KV_TEST_WINDOW_MANAGER=0 "$test_program" || exit 1

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "with_x_server: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }
echo "with_x_server: $DISPLAY under openbox"
KV_TEST_WINDOW_MANAGER=1 "$test_program"
