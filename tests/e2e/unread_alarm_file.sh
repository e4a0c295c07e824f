# shellcheck shell=bash
# shellcheck disable=SC2154,SC2034 # run.sh sets work and the helpers, and reads the steps
# Sourced by run.sh, whose helpers it uses. Another program holds one app's
# TimeList.ini with no sharing while the app starts, and lets go a few seconds
# after its window shows; the confirmed exit must lose none of the file's lines.

start_unread_file_app() {
  unread_folder=$work/unread
  mkdir -p "$unread_folder"
  cp "$app_exe" "$driver_exe" "$unread_folder/"
  write_alarm_lines "$unread_folder/TimeList.ini" \
    '6时0分-每天-暂停-闹铃' \
    '6时5分-周一至周五-暂停-打开文档-D:\备忘\周-计划.txt'
  cp "$unread_folder/TimeList.ini" "$work/unread-original.ini"
  # The driver holds the file and starts the app itself, so that the app
  # cannot come before the hold.
  (cd "$unread_folder" && XDG_CONFIG_HOME=$null_sound exec timeout 150 wine vesmo_e2e_driver.exe \
    start-holding TimeList.ini) >"$work/unread-hold.out" 2>>"$work/wine.log" &
  background_pid[unread-hold]=$!
  background_name[unread-hold]="unread file: held while the app starts, the list empty, then let go"
}

check_unread_alarm_file() {
  local status=0
  finish_step unread-hold
  step_in "unread file: the exit moves it aside and says where" "$unread_folder" \
    exit-keeps-aside TimeList-unread-1.ini
  cmp "$work/unread-original.ini" "$unread_folder/TimeList-unread-1.ini" || status=1
  record "unread file: every original line is in TimeList-unread-1.ini, byte for byte" "$status"
  status=0
  [[ -f $unread_folder/TimeList.ini && ! -s $unread_folder/TimeList.ini ]] || status=1
  record "unread file: TimeList.ini holds the empty list that the app showed" "$status"
}
