# shellcheck shell=bash
# shellcheck disable=SC2154 # run.sh sets repo, work and the paths of the exes
# Sourced by run.sh, whose helpers it uses. Two more copies of the app, each in
# a folder of its own, fire a once-only "打开APP" alarm at their first check:
# one rings the ring clip, the other, with 语音 ticked, speaks the time. Wine
# plays through ALSA, which each of them has write every stream to a file.

# A blank, a "-" and Chinese: the program's path must reach the start whole.
# Cut at its blank, the path would name my.exe, a decoy beside the folder.
marker_folder='my tools-提醒'

# Has the app in the folder whose ALSA configuration (config/) is given write
# every stream it plays to a WAVE file in capture/. The null device takes the
# samples in any format; the file plugin keeps each stream in a file of its
# own, numbered in the order the streams were opened (truncate false).
capture_sound() { # folder
  local folder=$1
  mkdir -p "$folder/config/alsa" "$folder/capture"
  cat >"$folder/config/alsa/asoundrc" <<EOF
pcm.!default {
  type file
  slave.pcm "null"
  file "$folder/capture/stream"
  format "wav"
  truncate false
}
EOF
}

prepare_alarm_app() { # folder
  local folder=$1
  mkdir -p "$folder/app" "$folder/$marker_folder"
  cp "$marker_exe" "$folder/$marker_folder/"
  cp "$marker_exe" "$folder/${marker_folder%% *}.exe"
  capture_sound "$folder"
}

write_alarm_files() { # folder, hour, minute
  local folder=$1 time="$2时$3分"
  local program
  program=$(windows_path "$folder/$marker_folder/vesmo_e2e_marker.exe")
  # Its neighbours are of the same minute but paused: they neither fire nor go.
  printf '%s\r\n' "$time-每天-暂停-闹铃" "$time-只响一次-启用-打开APP-$program" \
    "$time-只响一次-暂停-闹铃" | iconv -f UTF-8 -t GBK >"$folder/app/TimeList.ini"
  printf '%s\r\n' "$time-每天-暂停-闹铃" "$time-只响一次-暂停-闹铃" |
    iconv -f UTF-8 -t GBK >"$folder/expected-TimeList.ini"
}

start_alarm_apps() {
  ring_folder=$work/ring
  voice_folder=$work/voice
  prepare_alarm_app "$ring_folder"
  prepare_alarm_app "$voice_folder"
  # The first check comes 31 s after the start, later by as long as Wine takes
  # to start the app: start when that leaves it 15 s before the minute ends.
  local second=$((($(date +%s) + 31) % 60))
  ((second >= 1 && second <= 44)) || sleep $(((61 - second) % 60))
  local check=$(($(date +%s) + 31))
  alarm_minute=$(date -d "@$check" +%-M)
  local hour
  hour=$(date -d "@$check" +%-H)
  echo "e2e: two more apps ring an alarm at $hour:$(date -d "@$check" +%M)"
  local folder
  for folder in "$ring_folder" "$voice_folder"; do
    write_alarm_files "$folder" "$hour" "$alarm_minute"
    start_app "$folder/app" "$folder/config"
  done
  step_in "the spoken time: a click ticks 语音" "$voice_folder/app" tick 语音
  # Waited for beside the other steps: each notice closes by itself 10 s after it shows.
  start_step ring-notice "the ring: its notice shows at the first check, OK closes it" \
    "$ring_folder/app" ring-notice 75
  start_step spoken-notice "the spoken time: its notice shows at the first check, OK closes it" \
    "$voice_folder/app" ring-notice 75
  alarm_hour=$hour
}

check_fired_alarm() { # name, folder
  local name=$1 folder=$2
  local marker=$folder/$marker_folder/marker.txt
  local expected found status=0
  for _ in $(seq 100); do
    [[ -f $marker ]] && break
    sleep 0.1
  done
  expected=\"$(windows_path "$folder/$marker_folder/vesmo_e2e_marker.exe")\"
  found=$(cat "$marker" 2>/dev/null || true)
  if [[ $found != "$expected" ]]; then
    echo "e2e: the program's command line: expected $expected, found ${found:-none}"
    [[ -f $folder/marker.txt ]] && echo "e2e: the decoy ran: $(<"$folder/marker.txt")"
    status=1
  fi
  record "$name: then 打开APP starts the program, its path quoted whole" "$status"
  step_in "$name: the fired line has left the alarm list" "$folder/app" \
    check-list "$(windows_path "$folder/expected-TimeList.ini")"
  status=0
  cmp "$folder/expected-TimeList.ini" "$folder/app/TimeList.ini" || status=$?
  record "$name: TimeList.ini saved at once without the fired line" "$status"
  step_in "$name: TimeList.ini is hidden and system" "$folder/app" attributes TimeList.ini
}

# The streams of the spoken time, each with its clip: the opening, the hour,
# the minute (minute 0 has none), then the address and the phrase when chosen.
spoken_clips() { # hour, minute, address (0: none), phrase (0: none)
  local clips=$repo/resources/clips
  echo "44100-2-U8=$clips/intro.wav"
  printf '22050-2-S16_LE=%s/hour_%02d.wav\n' "$clips" "$1"
  (($2 == 0)) || printf '22050-2-S16_LE=%s/minute_%02d.wav\n' "$clips" "$2"
  (($3 == 0)) || echo "24000-1-U8=$clips/address_$3.wav"
  # Phrase 5 alone is 16-bit.
  if (($4 == 5)); then
    echo "24000-1-S16_LE=$clips/phrase_5.wav"
  elif (($4 != 0)); then
    echo "24000-1-U8=$clips/phrase_$4.wav"
  fi
}

# Waits a generous minute for the streams: a busy machine plays them late.
check_sound() { # name, folder, least seconds, streams in order (see captured_sound.py)...
  local name=$1 folder=$2 status=0
  shift 2
  python3 "$repo/tests/e2e/captured_sound.py" "$folder/capture" 60 "$@" >"$work/sound.out" ||
    status=$?
  tee -a "$work/sound.log" <"$work/sound.out" | { grep '^FAIL' || true; }
  record "$name" "$status"
}

check_alarm_apps() {
  finish_step ring-notice
  finish_step spoken-notice
  check_fired_alarm "the ring" "$ring_folder"
  check_fired_alarm "the spoken time" "$voice_folder"

  # Longer than the 2.37 s ring clip: it loops while the notice is up.
  check_sound "the ring: the ring clip sounds, looped" "$ring_folder" 2.5 44100-1-S16_LE
  # At start the address is 2 (大爷) and the phrase 1 (您该吃药了).
  local clips
  mapfile -t clips < <(spoken_clips "$alarm_hour" "$alarm_minute" 2 1)
  check_sound "the spoken time: its clips sound in place of the ring" "$voice_folder" 4 \
    "${clips[@]}"
}
