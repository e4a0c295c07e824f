#!/usr/bin/env bash
# Runs VesmoClock.exe under Wine in a private X server and works it as a user
# would, through the driver built beside it. More copies of the app, each in a
# folder of its own, run meanwhile: two ring an alarm (alarms.sh), others take
# the user's other paths (editor.sh, voice_prompts.sh, settings.sh,
# interval.sh, paths.sh, net_sync.sh and more). Usage: run.sh [WINDOWS_BUILD_DIR]
# (default build-win). VESMO_SAVE_SCREENSHOT=1 stores the main window's picture
# as docs/main-window.png; VESMO_E2E_KEEP=1 keeps the temporary folder.
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(cd "${1:-$repo/build-win}" && pwd)
app_exe=$build_dir/VesmoClock.exe
driver_exe=$build_dir/vesmo_e2e_driver.exe
marker_exe=$build_dir/vesmo_e2e_marker.exe
for exe in "$app_exe" "$driver_exe" "$marker_exe"; do
  if [[ ! -f $exe ]]; then
    echo "e2e: $exe is missing; the Windows build makes it (scripts/build.sh win)" >&2
    echo "e2e: 0 passed, 1 failed"
    exit 1
  fi
done

work=$(mktemp -d /tmp/vesmo-e2e.XXXXXX)
app_dir=$work/app
mkdir -p "$app_dir"
XVFB_PID=
app_pid=

cleanup() {
  set +e
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
  [[ -n ${time_server_pid:-} ]] && kill "$time_server_pid" 2>/dev/null
  [[ -d ${WINEPREFIX:-} ]] && wineserver -k 2>/dev/null
  [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  if [[ ${VESMO_E2E_KEEP:-0} == 1 ]]; then
    echo "e2e: kept $work"
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# shellcheck source=scripts/wine-prefix.sh
source "$repo/scripts/wine-prefix.sh"
# shellcheck source=tests/e2e/alarms.sh
source "$repo/tests/e2e/alarms.sh"
# shellcheck source=tests/e2e/editor.sh
source "$repo/tests/e2e/editor.sh"
# shellcheck source=tests/e2e/voice_prompts.sh
source "$repo/tests/e2e/voice_prompts.sh"
# shellcheck source=tests/e2e/settings.sh
source "$repo/tests/e2e/settings.sh"
# shellcheck source=tests/e2e/interval.sh
source "$repo/tests/e2e/interval.sh"
# shellcheck source=tests/e2e/short_interval.sh
source "$repo/tests/e2e/short_interval.sh"
# shellcheck source=tests/e2e/paths.sh
source "$repo/tests/e2e/paths.sh"
# shellcheck source=tests/e2e/high_dpi.sh
source "$repo/tests/e2e/high_dpi.sh"
# shellcheck source=tests/e2e/unread_alarm_file.sh
source "$repo/tests/e2e/unread_alarm_file.sh"
# shellcheck source=tests/e2e/single_copy.sh
source "$repo/tests/e2e/single_copy.sh"
# shellcheck source=tests/e2e/modal.sh
source "$repo/tests/e2e/modal.sh"
# shellcheck source=tests/e2e/net_sync.sh
source "$repo/tests/e2e/net_sync.sh"
# The alarms are set by the shell's clock and fire by Wine's: one zone for both.
export TZ=UTC
export WINEPREFIX=$work/prefix
start_xvfb "$work"
echo "e2e: Xvfb on $DISPLAY, Wine prefix in $WINEPREFIX"
prepare_wine_prefix own
# With no window manager to answer, Wine waits up to 2 s for one at every
# window it hides, a closed message box included; unmanaged windows skip that.
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

cp "$app_exe" "$driver_exe" "$app_dir/"

# The alarm file as a user may have left it: an empty line between two lines,
# a Chinese path, a path holding "-", twin lines, and no CR LF after the last.
# Only the 7:30 lines are enabled: should the run reach their minute, they ring.
printf '%s\r\n' \
  '7时30分-每天-启用-闹铃' \
  '18时05分-周二周四-暂停-打开文档-D:\notes\week-plan.txt' \
  '' \
  '6时45分-周一至周五-暂停-' \
  '12时0分-周六周日-暂停-打开APP-C:\程序\闹钟助手\提醒-每周.exe' \
  '7时30分-每天-启用-闹铃' |
  iconv -f UTF-8 -t GBK >"$app_dir/TimeList.ini"
printf '%s' '23时0分-只响一次-暂停-关机' | iconv -f UTF-8 -t GBK >>"$app_dir/TimeList.ini"
# What the confirmed exit saves: each item with CR LF, the lone empty line collapsed away.
printf '%s\r\n' \
  '7时30分-每天-启用-闹铃' \
  '18时05分-周二周四-暂停-打开文档-D:\notes\week-plan.txt' \
  '6时45分-周一至周五-暂停-' \
  '12时0分-周六周日-暂停-打开APP-C:\程序\闹钟助手\提醒-每周.exe' \
  '7时30分-每天-启用-闹铃' \
  '23时0分-只响一次-暂停-关机' |
  iconv -f UTF-8 -t GBK >"$work/expected-TimeList.ini"
cp "$app_dir/TimeList.ini" "$work/loaded-TimeList.ini"

passed=0
failed=0
record() { # name, status
  if [[ $2 == 0 ]]; then
    passed=$((passed + 1))
    echo "e2e: PASS $1"
  else
    failed=$((failed + 1))
    echo "e2e: FAIL $1"
  fi
}
# Runs one driver command beside the app in a folder; the driver works that app
# alone. The log keeps every line, the console shows all but the passing checks.
drive_in() { # folder, driver command...
  local folder=$1 status=0
  shift
  (cd "$folder" && timeout 90 wine vesmo_e2e_driver.exe "$@") >"$work/driver.out" \
    2>>"$work/wine.log" || status=$?
  tr -d '\r' <"$work/driver.out" | tee -a "$work/driver.log" | { grep -v '^ok ' || true; }
  return "$status"
}
drive() { drive_in "$app_dir" "$@"; }
step_in() { # name, folder, driver command...
  local name=$1 status=0
  shift
  drive_in "$@" || status=$?
  record "$name" "$status"
}
step() { # name, driver command...
  local name=$1
  shift
  step_in "$name" "$app_dir" "$@"
}
# Wine's drive Z: is the Unix root.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
# A step that waits long runs beside the others: start_step starts it,
# finish_step waits for it and records it.
declare -A background_pid background_name
start_step() { # key, name, folder, driver command...
  local key=$1 name=$2 folder=$3
  shift 3
  (cd "$folder" && exec timeout 150 wine vesmo_e2e_driver.exe "$@") >"$work/$key.out" \
    2>>"$work/wine.log" &
  background_pid[$key]=$!
  background_name[$key]=$name
}
finish_step() { # key
  local key=$1 status=0
  wait "${background_pid[$key]}" || status=$?
  tr -d '\r' <"$work/$key.out" | tee -a "$work/driver.log" | { grep -v '^ok ' || true; }
  record "${background_name[$key]}" "$status"
}
# Starts a copy of the app in a folder of its own, beside its driver, with
# the sound that the ALSA configuration under `config home` gives it; each
# VAR=VALUE goes into its environment.
start_app() { # folder, config home, VAR=VALUE...
  local folder=$1 config=$2
  shift 2
  mkdir -p "$folder"
  cp "$app_exe" "$driver_exe" "$folder/"
  (cd "$folder" && XDG_CONFIG_HOME=$config exec env "$@" wine VesmoClock.exe \
    >>"$work/wine.log" 2>&1) &
}
# Alarm lines as the app keeps them: GBK, each ended by CR LF.
write_alarm_lines() { # file, line...
  local file=$1
  shift
  if (($#)); then printf '%s\r\n' "$@" | iconv -f UTF-8 -t GBK >"$file"; else : >"$file"; fi
}
# One record for the list and the file: both hold the lines of `expected`.
check_saved_list() { # name, folder, expected file
  local status=0
  drive_in "$2" check-list "$(windows_path "$3")" || status=$?
  cmp "$3" "$2/TimeList.ini" || status=1
  record "$1" "$status"
}

# All of Wine's sound goes through ALSA, even where a sound server runs. Wine
# registers the sound device in the prefix at its first use, and two apps
# using it first at the same moment can leave one of them without it; so the
# driver uses it first, on a null device of the same name. The apps whose
# sound is not checked play to that device too.
null_sound=$work/null-sound
timeout 60 wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d alsa /f >/dev/null 2>&1
mkdir -p "$null_sound/alsa"
echo 'pcm.!default { type null }' >"$null_sound/alsa/asoundrc"
status=0
XDG_CONFIG_HOME=$null_sound drive sound-devices || status=$?
# Now and then Wine crashes (a segfault) while ending the first process that
# used the device, after its check; the next use finds the device registered.
if ((status >= 128)); then
  status=0
  XDG_CONFIG_HOME=$null_sound drive sound-devices || status=$?
fi
((status == 0)) || record "Wine offers a sound device through ALSA" 1

# A hot key belongs to the first app that registers it, and every copy of the
# app registers F8 and F9: the one that tries them starts first.
start_voice_app
start_editor_apps
start_settings_app
start_net_sync_app
start_interval_app
start_short_interval_app
start_paths_app
start_modal_app
# Their alarms come at their first check, 31 s after the start.
start_alarm_apps

# Hidden and system, as any earlier save leaves it: the exit's save must get past these.
drive hide TimeList.ini || record "TimeList.ini made hidden and system" 1
(cd "$app_dir" && exec wine VesmoClock.exe >>"$work/wine.log" 2>&1) &
app_pid=$!

step "main window matches its layout" check-layout
step "every spin value and check box caption fits" check-text-fit
step "alarm list shows the lines of TimeList.ini" check-list "$(windows_path "$work/loaded-TimeList.ini")"

screenshot=$work/main-window.png
[[ ${VESMO_SAVE_SCREENSHOT:-0} == 1 ]] && screenshot=$repo/docs/main-window.png
status=0
rect=$(drive window-rect | sed -n 's/^rect //p') || status=$?
read -r x y w h <<<"$rect"
[[ -n ${h:-} ]] || status=1
if [[ $status == 0 ]]; then
  mkdir -p "$(dirname "$screenshot")"
  import -display "$DISPLAY" -window root -crop "${w}x${h}+${x}+${y}" +repage "$screenshot" ||
    status=$?
fi
record "screenshot of the main window ($screenshot)" "$status"

step "minimising hides the window to the tray" minimise
step "the tray icon brings the window back" tray-show
step "closing asks, and Yes ends the app" close-yes

# The driver has seen the process end; let the shell reap it.
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
app_pid=

status=0
cmp "$work/expected-TimeList.ini" "$app_dir/TimeList.ini" || status=$?
record "TimeList.ini saved byte for byte" "$status"
step "TimeList.ini is hidden and system" attributes TimeList.ini

check_editor
check_custom_days
check_list_commands
check_voice_prompts
check_settings
check_paths
check_alarm_apps
check_net_sync
check_interval
check_short_interval
check_modal
# These start after the captured sound has been checked: they need no sound,
# and a busy machine spoils captured sound.
start_unread_file_app
start_single_copy_app
check_unread_alarm_file
check_single_copy
# Last: every program started while it runs sees its DPI.
start_high_dpi_app
check_high_dpi

echo "e2e: $passed passed, $failed failed"
[[ $failed == 0 ]]
