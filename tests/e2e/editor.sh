# shellcheck shell=bash
# shellcheck disable=SC2154 # run.sh sets work and marker_exe, alarms.sh marker_folder
# Sourced by run.sh, whose helpers it uses. Three more copies of the app take
# the user's own alarms: one adds two alarms in the editor, the first with the
# drop-downs as the window opens them, and is refused one without a time, one
# adds an alarm on custom days that starts a program, and one has its list
# changed by the list's commands.

start_editor_apps() {
  editor_folder=$work/editor
  days_folder=$work/days
  list_folder=$work/list
  mkdir -p "$editor_folder" "$days_folder/$marker_folder" "$list_folder"
  # A line before: the new alarm must come after it.
  editor_lines=('12时0分-周六周日-暂停-打开APP-C:\程序\闹钟助手\提醒-每周.exe')
  write_alarm_lines "$editor_folder/TimeList.ini" "${editor_lines[@]}"
  # The program to start: a path with a blank, a "-" and Chinese.
  cp "$marker_exe" "$days_folder/$marker_folder/"
  program=$(windows_path "$days_folder/$marker_folder/vesmo_e2e_marker.exe")
  write_alarm_lines "$list_folder/TimeList.ini" \
    '7时30分-每天-启用-闹铃' \
    '18时05分-周二周四-暂停-打开文档-D:\notes\week-plan.txt' \
    '6时45分-周一至周五-启用-'
  local folder
  for folder in "$editor_folder" "$days_folder" "$list_folder"; do
    start_app "$folder" "$null_sound"
  done
}

check_editor() {
  local expected=$work/editor-expected.ini
  # Hour 24 never comes, so this line stays whatever the run's time.
  step_in "editor: 24 时 0 分 added without touching the drop-downs" "$editor_folder" \
    add-alarm 24 0
  write_alarm_lines "$expected" "${editor_lines[@]}" '24时0分-只响一次-启用-'
  check_saved_list "editor: the list and TimeList.ini end with 24时0分-只响一次-启用-" \
    "$editor_folder" "$expected"
  step_in "editor: picking 只是响铃 names 闹铃 in its notice" "$editor_folder" pick-action 0 闹铃
  step_in "editor: 7 时 30 分 每天 added, its notice shown, the boxes emptied, 添加闹钟 disabled" \
    "$editor_folder" add-alarm 7 30 1
  write_alarm_lines "$expected" "${editor_lines[@]}" '24时0分-只响一次-启用-' '7时30分-每天-启用-闹铃'
  check_saved_list "editor: the list and TimeList.ini end with 7时30分-每天-启用-闹铃" \
    "$editor_folder" "$expected"
  step_in "editor: 添加闹钟 with both boxes empty is refused by 买糕的..." "$editor_folder" \
    add-refused
  check_saved_list "editor: the refused add leaves the list and TimeList.ini alone" \
    "$editor_folder" "$expected"
}

check_custom_days() {
  local expected=$work/days-expected.ini
  step_in "custom days: 自定义 opens 自定义日期, no day is refused by 警告, 周二 周四 close it" \
    "$days_folder" custom-days z2 z4
  step_in "custom days: 打开某应用程序 takes the program from the open-file dialog" \
    "$days_folder" pick-action 4 "打开APP-$program" "$program"
  step_in "custom days: 9 时 15 分 added" "$days_folder" add-alarm 9 15
  write_alarm_lines "$expected" "9时15分-周二周四-启用-打开APP-$program"
  check_saved_list "custom days: the list and TimeList.ini hold 9时15分-周二周四-启用-打开APP-…" \
    "$days_folder" "$expected"
}

# Gives a list command (a caption of the list menu, or double-click) on a line;
# the list and TimeList.ini must then hold the lines given.
list_step() { # name, command, line index, lines...
  local name=$1 command=$2 index=$3 expected=$work/list-expected.ini status=0
  shift 3
  write_alarm_lines "$expected" "$@"
  drive_in "$list_folder" list-command "$command" "$index" "$(windows_path "$expected")" ||
    status=$?
  cmp "$expected" "$list_folder/TimeList.ini" || status=1
  record "list commands: $name, in the list and TimeList.ini" "$status"
}

check_list_commands() {
  local plan='18时05分-周二周四-暂停-打开文档-D:\notes\week-plan.txt'
  local enabled_plan='18时05分-周二周四-启用-打开文档-D:\notes\week-plan.txt'
  list_step "暂停此闹钟 pauses the first line" 暂停此闹钟 0 \
    '7时30分-每天-暂停-闹铃' "$plan" '6时45分-周一至周五-启用-'
  list_step "a double-click enables it again" double-click 0 \
    '7时30分-每天-启用-闹铃' "$plan" '6时45分-周一至周五-启用-'
  list_step "a double-click pauses the enabled last line" double-click 2 \
    '7时30分-每天-启用-闹铃' "$plan" '6时45分-周一至周五-暂停-'
  list_step "启用此闹钟 enables the middle line" 启用此闹钟 1 \
    '7时30分-每天-启用-闹铃' "$enabled_plan" '6时45分-周一至周五-暂停-'
  list_step "删除当前项 deletes the middle line" 删除当前项 1 \
    '7时30分-每天-启用-闹铃' '6时45分-周一至周五-暂停-'
  list_step "删除所有项 empties both" 删除所有项 0
}
