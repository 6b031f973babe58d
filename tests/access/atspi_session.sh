#!/usr/bin/env bash
# Runs the desktop program as a screen reader meets it: on the X platform (an
# Xvfb server of its own), with Qt's AT-SPI bridge on, inside a D-Bus session of
# its own that carries the accessibility bus (at-spi-bus-launcher, which starts
# the bus and the registry). The checker script then walks the program's
# accessibility tree through pyatspi. Everything started here is stopped here.
#
# Usage: atspi_session.sh PROGRAM CHECKER
set -euo pipefail

# pyatspi is a Debian package: the system's Python, not one that a PATH may put first.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

if [ "${1:-}" != "--inside" ]; then
  for tool in dbus-run-session dbus-daemon Xvfb "$python" timeout /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "atspi_session: $tool is missing (scripts/bootstrap installs it)" >&2
      exit 1
    fi
  done
  if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "atspi_session: python3-pyatspi is missing (scripts/bootstrap installs it)" >&2
    exit 1
  fi
  # The whole session, bus and all, is bounded in time; a hang fails instead of waiting.
  exec timeout -k 10 240 dbus-run-session -- "$0" --inside "$@"
fi
shift
program=$1
checker=$2

work=$(mktemp -d)
pids=()
cleanup() {
  local status=$?
  # Last started, first stopped: the program, the accessibility bus, the X server.
  for (( i=${#pids[@]}-1; i>=0; i-- )); do
    kill "${pids[$i]}" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT INT TERM

# An X server on the first free display; it writes the display number once it is ready.
exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "atspi_session: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

# The accessibility bus of this session (the registry starts on it when first asked).
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
# The program looks for the bus once, as it starts: wait until the launcher has
# taken its name (without letting D-Bus start another launcher meanwhile).
bus_ready=0
for _ in $(seq 1 100); do
  if "$python" - <<'PY' 2>/dev/null
from gi.repository import Gio, GLib
session = Gio.bus_get_sync(Gio.BusType.SESSION)
session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                  GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 1000)
PY
  then
    bus_ready=1
    break
  fi
  sleep 0.1
done
if [ "$bus_ready" -ne 1 ]; then
  echo "atspi_session: the accessibility bus did not start:" >&2
  cat "$work/bus.log" >&2
  exit 1
fi

# The program keeps its settings, backups and log in the session's own folders.
mkdir -p "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
# Its parameter file: unlocked, Simplified Chinese, the built-in virtual radio as its port.
mkdir -p "$work/config/mzc216"
printf '\000\000\000sim' >"$work/config/mzc216/parameter"
export NO_AT_BRIDGE=0
# The checker registers its event listeners first: the program reads the list of
# listened events as it starts, so it is started only once the checker listens.
export ATSPI_LISTENING_FILE="$work/listening"
"$python" "$checker" &
checker_pid=$!
pids+=("$checker_pid")
for _ in $(seq 1 100); do
  [ -s "$ATSPI_LISTENING_FILE" ] && break
  kill -0 "$checker_pid" 2>/dev/null || break
  sleep 0.1
done
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" >"$work/program.log" 2>&1 &
pids+=($!)

set +e
wait "$checker_pid"
result=$?
set -e
if [ "$result" -ne 0 ]; then
  echo "--- program output" >&2
  cat "$work/program.log" >&2
  echo "--- accessibility bus" >&2
  cat "$work/bus.log" >&2
fi
exit "$result"
