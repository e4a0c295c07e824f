# shellcheck shell=bash
# shellcheck disable=SC2154 # run.sh sets work and the helpers
# Sourced by run.sh, whose helpers it uses. One more copy of the app, in a
# folder whose path holds a blank, a "-" and Chinese, is set to start at logon
# and back, also where HKLM's Run key refuses it, shows its About box and fails
# to set the clock from the network.

# Whether or not this machine reaches the internet, the time server must not
# answer: the app's HTTP goes through a proxy that refuses it. Nor could the
# clock change: Wine refuses to set it.
start_settings_app() {
  settings_folder="$work/my apps-设置"
  start_app "$settings_folder" "$null_sound" http_proxy=http://127.0.0.1:1 no_proxy=
}

# The data of the value "clock" under the Run key of HKLM or HKCU, as
# regedit exports it (UTF-16, so any path comes whole); empty when there is none.
run_value() { # HKLM|HKCU
  local root=HKEY_LOCAL_MACHINE export=$work/run-export.reg
  [[ $1 == HKCU ]] && root=HKEY_CURRENT_USER
  rm -f "$export"
  timeout 60 wine regedit /E "$export" "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Run" \
    >/dev/null 2>&1 || return 0
  iconv -f UTF-16LE -t UTF-8 "$export" | tr -d '\r' |
    sed -n 's/^"clock"="\(.*\)"$/\1/p' | sed 's/\\\(.\)/\1/g'
}

autostart_step() { # name, folder, on|off, expected HKLM data, expected HKCU data
  local status=0 root expected found
  drive_in "$2" autostart "$3" || status=$?
  for root in HKLM HKCU; do
    expected=$4
    [[ $root == HKCU ]] && expected=$5
    found=$(run_value "$root")
    if [[ $found != "$expected" ]]; then
      echo "e2e: $root Run\\clock: expected ${expected:-no value}, found ${found:-no value}"
      status=1
    fi
  done
  record "$1" "$status"
}

check_settings() {
  local program
  program=\"$(windows_path "$settings_folder/VesmoClock.exe")\"
  autostart_step "autostart: ticking 开机自启 writes HKLM's Run\\clock, the program's path quoted" \
    "$settings_folder" on "$program" ""
  autostart_step "autostart: unticking it deletes Run\\clock" "$settings_folder" off "" ""
  drive_in "$settings_folder" refuse-machine-run on || record "HKLM's Run key refuses changes" 1
  autostart_step "autostart: with HKLM's Run key refused, ticking writes HKCU's Run\\clock" \
    "$settings_folder" on "" "$program"
  autostart_step "autostart: with HKLM's Run key refused, unticking deletes HKCU's Run\\clock" \
    "$settings_folder" off "" ""
  drive_in "$settings_folder" refuse-machine-run off || record "HKLM's Run key takes changes" 1
  step_in "关于 shows the box 哈你的罗～～, OK closes it" "$settings_folder" about
  step_in "网络对时 with no time server: the failure notice, the clock unchanged" \
    "$settings_folder" net-sync-fails
}
