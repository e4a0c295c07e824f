# shellcheck shell=bash
# shellcheck disable=SC2154 # run.sh sets work and the helpers
# Sourced by run.sh, whose helpers it uses. One more copy of the app lives in a
# folder whose name GBK cannot spell: it loads its lines, is set to start at
# logon by its true path, takes a document whose path GBK cannot hold by its
# short form, and its confirmed exit saves the lines.

start_paths_app() {
  paths_folder="$work/Jörg Ærø 한글 😀"
  mkdir -p "$paths_folder"
  # A lone empty line, which the save collapses away, and no CR LF at the end.
  write_alarm_lines "$paths_folder/TimeList.ini" '7时30分-每天-暂停-闹铃' '' \
    '12时0分-周六周日-暂停-打开APP-C:\程序\闹钟助手\提醒-每周.exe'
  truncate -s -2 "$paths_folder/TimeList.ini"
  cp "$paths_folder/TimeList.ini" "$work/paths-loaded.ini"
  paths_document="$paths_folder/notes 한.txt"
  : >"$paths_document"
  start_app "$paths_folder" "$null_sound"
}

check_paths() {
  local status=0 expected=$work/paths-expected.ini program short
  printf '%s' "$paths_folder" | iconv -f UTF-8 -t GBK >/dev/null 2>&1 && status=1
  record "the folder name $(basename "$paths_folder") has letters outside GBK" "$status"
  step_in "a folder GBK cannot spell: the list shows the lines of TimeList.ini" "$paths_folder" \
    check-list "$(windows_path "$work/paths-loaded.ini")"
  program=\"$(windows_path "$paths_folder/VesmoClock.exe")\"
  autostart_step "a folder GBK cannot spell: 开机自启 writes its true path to Run\\clock" \
    "$paths_folder" on "$program" ""
  autostart_step "a folder GBK cannot spell: unticking deletes Run\\clock" "$paths_folder" off "" ""
  status=0
  drive_in "$paths_folder" pick-short-file 5 打开文档- "$(windows_path "$paths_document")" ||
    status=$?
  short=$(tr -d '\r' <"$work/driver.out" | sed -n 's/^short //p')
  record "打开文档 with a document GBK cannot name: the notice names it by short names" "$status"
  step_in "a folder GBK cannot spell: 9 时 15 分 added" "$paths_folder" add-alarm 9 15
  step_in "a folder GBK cannot spell: closing asks, and Yes ends the app" "$paths_folder" close-yes
  write_alarm_lines "$expected" '7时30分-每天-暂停-闹铃' \
    '12时0分-周六周日-暂停-打开APP-C:\程序\闹钟助手\提醒-每周.exe' \
    "9时15分-只响一次-启用-打开文档-$short"
  status=0
  cmp "$expected" "$paths_folder/TimeList.ini" || status=1
  record "a folder GBK cannot spell: the exit saves TimeList.ini byte for byte" "$status"
  step_in "a folder GBK cannot spell: TimeList.ini is hidden and system" "$paths_folder" \
    attributes TimeList.ini
}
