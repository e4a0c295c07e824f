#!/usr/bin/env bash
# Figures of VesmoClock.exe under Wine, printed, never asserted:
# - the time from start to the main window shown, with an empty TimeList.ini
#   and with 100,000 lines, side by side;
# - a list command on the 100,000 lines;
# - the resident memory of the idle program against a bare Win32 window.
# Usage: wine_bench.sh [WINDOWS_BUILD_DIR]   (default build-win; build it first)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "${1:-$repo/build-win}" && pwd)
runs=${VESMO_BENCH_RUNS:-3}
work=$(mktemp -d /tmp/vesmo-bench.XXXXXX)
XVFB_PID=
cleanup() {
  set +e
  [[ -d ${WINEPREFIX:-} ]] && wineserver -k 2>/dev/null
  [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=scripts/wine-prefix.sh
source "$repo/scripts/wine-prefix.sh"
export WINEPREFIX=$work/prefix
start_xvfb "$work"
prepare_wine_prefix own
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
app=$work/app
mkdir -p "$app"
cp "$build_dir/VesmoClock.exe" "$build_dir/vesmo_e2e_driver.exe" "$build_dir/vesmo_bare_window.exe" "$app/"

# The bare window keeps the Wine server up between the runs, as a warm system is.
(cd "$app" && exec wine vesmo_bare_window.exe >/dev/null 2>&1) &

# The Unix process that runs a Windows program of this bench's prefix: Wine
# names it by the program's file.
process_of() { # exe file name
  local pid
  for pid in $(pgrep -f "$1" || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
    grep -q '^VmRSS' "/proc/$pid/status" 2>/dev/null && { echo "$pid"; return; }
  done
}
resident_mb() { # pid
  awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"
}
wait_for_process() { # exe file name
  local pid=
  for _ in $(seq 300); do
    pid=$(process_of "$1")
    [[ -n $pid ]] && { echo "$pid"; return; }
    sleep 0.1
  done
  return 1
}

# Milliseconds from the start of the app to its main window shown; the driver,
# started first, watches for the window.
start_to_shown_ms() {
  local driver started shown pid
  (cd "$app" && exec timeout 120 wine vesmo_e2e_driver.exe window-rect >/dev/null 2>&1) &
  driver=$!
  sleep 1 # the driver is up and polling before the app starts
  started=$(date +%s%N)
  (cd "$app" && exec wine VesmoClock.exe >/dev/null 2>&1) &
  app_job=$!
  wait "$driver"
  shown=$(date +%s%N)
  pid=$(wait_for_process VesmoClock.exe)
  kill -9 "$pid"
  wait "$app_job" 2>/dev/null || true
  echo $(((shown - started) / 1000000))
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

timed_starts() { # TimeList.ini source
  local times=()
  for _ in $(seq "$runs"); do
    cp "$1" "$app/TimeList.ini"
    times+=("$(start_to_shown_ms)")
  done
  median "${times[@]}"
}

: >"$work/empty.ini"
python3 - "$work/100k.ini" <<'PY'
import sys
lines = [f"{h % 24}时{m % 60}分-每天-暂停-打开APP-C:\\程序\\提醒{n}.exe"
         for n, (h, m) in enumerate((i // 60, i) for i in range(100000))]
with open(sys.argv[1], "wb") as out:
    out.write("".join(line + "\r\n" for line in lines).encode("gbk"))
PY
# A first start warms the prefix and the font cache.
timed_starts "$work/empty.ini" >/dev/null
empty_ms=$(timed_starts "$work/empty.ini")
big_ms=$(timed_starts "$work/100k.ini")
printf 'start to window shown (median of %d): empty TimeList.ini %d ms, 100,000 lines %d ms, +%d ms\n' \
  "$runs" "$empty_ms" "$big_ms" $((big_ms - empty_ms))

# A list command on the long list: the handler changes it and saves it.
cp "$work/100k.ini" "$app/TimeList.ini"
(cd "$app" && exec wine VesmoClock.exe >/dev/null 2>&1) &
app_job=$!
for command in 暂停此闹钟 启用此闹钟 删除当前项; do
  ms=$(cd "$app" && timeout 120 wine vesmo_e2e_driver.exe time-list-command "$command" 50000 |
    tr -d '\r' | sed -n 's/^ms //p')
  printf 'list command %s on 100,000 lines: %s ms\n' "$command" "$ms"
done
kill -9 "$(wait_for_process VesmoClock.exe)"
wait "$app_job" 2>/dev/null || true

# Idle: the window shown and a few seconds left to settle.
cp "$work/empty.ini" "$app/TimeList.ini"
(cd "$app" && exec wine VesmoClock.exe >/dev/null 2>&1) &
(cd "$app" && timeout 120 wine vesmo_e2e_driver.exe window-rect >/dev/null 2>&1)
sleep 5
app_pid=$(wait_for_process VesmoClock.exe)
bare_pid=$(wait_for_process vesmo_bare_window.exe)
app_mb=$(resident_mb "$app_pid")
bare_mb=$(resident_mb "$bare_pid")
printf 'resident at idle: VesmoClock.exe %s MB, bare window %s MB, difference %s MB\n' \
  "$app_mb" "$bare_mb" "$(awk -v a="$app_mb" -v b="$bare_mb" 'BEGIN { printf "%.1f", a - b }')"
