# shellcheck shell=bash
# shellcheck disable=SC2154 # run.sh sets work, build_dir, null_sound and the helpers
# Sourced by run.sh. A copy of the app built against the suite's own time
# server on the loopback (time_server.py), which is told before each step how
# to answer: never, with the current time, an hour ahead, garbage, status 500.

start_net_sync_app() {
  net_sync_mode=$work/time-server-mode
  net_sync_log=$work/time-server.log
  echo hang >"$net_sync_mode"
  : >"$net_sync_log"
  python3 "$repo/tests/e2e/time_server.py" "$(<"$build_dir/vesmo_e2e_time_server_port.txt")" \
    "$net_sync_mode" "$net_sync_log" >"$work/time-server.out" 2>&1 &
  time_server_pid=$!
}

# The app starts only now, once the other apps' sound has been taken: a
# start under load can break up a sound that another app plays meanwhile.
run_net_sync_app() {
  local exe=$build_dir/vesmo_e2e_clock.exe
  if [[ ! -f $exe ]]; then
    echo "e2e: $exe is missing; the Windows build makes it"
    return 1
  fi
  net_sync_folder=$work/net-sync
  mkdir -p "$net_sync_folder"
  cp "$exe" "$driver_exe" "$net_sync_folder/"
  # No proxy of the machine's may stand between the app and the loopback.
  (cd "$net_sync_folder" && XDG_CONFIG_HOME=$null_sound exec env http_proxy= no_proxy= \
    wine vesmo_e2e_clock.exe >>"$work/wine.log" 2>&1) &
}

# One driver step with the server answering as `mode` says; the server must
# have been asked once.
net_sync_step() { # name, mode, driver command
  local status=0 asked
  echo "$2" >"$net_sync_mode"
  asked=$(wc -l <"$net_sync_log")
  drive_in "$net_sync_folder" "$3" || status=$?
  asked=$(($(wc -l <"$net_sync_log") - asked))
  if ((asked != 1)); then
    echo "e2e: the time server was asked $asked times, not once"
    status=1
  fi
  record "$1" "$status"
}

check_net_sync() {
  if ! kill -0 "$time_server_pid" 2>/dev/null || ! run_net_sync_app; then
    cat "$work/time-server.out"
    record "网络对时 against the suite's time server" 1
    return
  fi
  net_sync_step "网络对时, the server never answering: the window answers and repaints, a second 网络对时 does nothing, the failure notice within 15 s" \
    hang net-sync-hangs
  net_sync_step "网络对时, the server answering the current time: 已正确对时 with the clock before and after" \
    now net-sync-succeeds
  net_sync_step "网络对时, the server an hour ahead: the system refuses, the notice asks for administrator rights" \
    hour-ahead net-sync-refused
  net_sync_step "网络对时, a reply with no date: the network's failure notice" \
    garbage net-sync-fails
  net_sync_step "网络对时, status 500 with the time as its body: the network's failure notice" \
    status-500 net-sync-fails
  kill "$time_server_pid"
  wait "$time_server_pid" 2>/dev/null || true
  time_server_pid=
}
