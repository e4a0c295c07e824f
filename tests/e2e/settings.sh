# shellcheck shell=bash
# shellcheck disable=SC2154 # run.sh sets work and the helpers
# Sourced by run.sh, whose helpers it uses. One more copy of the app, in a
# folder whose path holds a blank, a "-" and Chinese, is set to start at logon
# and back, shows its About box and fails to set the clock from the network.

# Whether or not this machine reaches the internet, the time server must not
# answer: the app's HTTP goes through a proxy that refuses it. Nor could the
# clock change: Wine refuses to set it.
start_settings_app() {
  settings_folder="$work/my apps-设置"
  start_app "$settings_folder" "$null_sound" http_proxy=http://127.0.0.1:1 no_proxy=
}

# The data of the value "clock" under the Run key, as Wine's reg prints it
# (GBK, CR LF); empty when there is none.
autostart_value() {
  timeout 60 wine reg query 'HKLM\software\microsoft\windows\CurrentVersion\Run' /v clock \
    2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r' | sed -n 's/^ *clock  *REG_SZ  *//p'
}

autostart_step() { # name, on|off, expected data
  local status=0 found
  drive_in "$settings_folder" autostart "$2" || status=$?
  found=$(autostart_value || true)
  if [[ $found != "$3" ]]; then
    echo "e2e: Run\\clock: expected ${3:-no value}, found ${found:-no value}"
    status=1
  fi
  record "$1" "$status"
}

check_settings() {
  local program
  program=\"$(windows_path "$settings_folder/VesmoClock.exe")\"
  autostart_step "autostart: ticking 开机自启 writes Run\\clock, the program's path quoted" on \
    "$program"
  autostart_step "autostart: unticking it deletes Run\\clock" off ""
  step_in "关于 shows the box 哈你的罗～～, OK closes it" "$settings_folder" about
  step_in "网络对时 with no time server: the failure notice, the clock unchanged" \
    "$settings_folder" net-sync-fails
}
