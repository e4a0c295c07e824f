# shellcheck shell=bash
# shellcheck disable=SC2154 # run.sh sets work and the helpers
# Sourced by run.sh, whose helpers it uses. The app is started a second time
# from its folder while it sits in the tray: the second start shows the first
# copy's window and ends, saving nothing.

start_single_copy_app() {
  single_folder=$work/single
  mkdir -p "$single_folder"
  write_alarm_lines "$single_folder/TimeList.ini" '6时0分-每天-暂停-闹铃'
  cp "$single_folder/TimeList.ini" "$work/single-expected.ini"
  start_app "$single_folder" "$null_sound"
}

check_single_copy() {
  local status=0 started seconds
  step_in "single copy: the first copy goes to the tray" "$single_folder" minimise
  started=$EPOCHREALTIME
  (cd "$single_folder" && XDG_CONFIG_HOME=$null_sound exec timeout 90 wine VesmoClock.exe \
    >>"$work/wine.log" 2>&1) || status=$?
  seconds=$(awk -v from="$started" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.1f", to - from }')
  record "single copy: a second start from the folder ends with code 0 in $seconds s" "$status"
  step_in "single copy: one app, one window, shown again" "$single_folder" one-copy
  step_in "single copy: closing asks, and Yes ends the app" "$single_folder" close-yes
  status=0
  cmp "$work/single-expected.ini" "$single_folder/TimeList.ini" || status=1
  record "single copy: TimeList.ini still holds its line" "$status"
}
