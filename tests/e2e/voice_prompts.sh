# shellcheck shell=bash
# shellcheck disable=SC2154 # run.sh sets work and the helpers
# Sourced by run.sh after alarms.sh, whose helpers it uses. One more copy of
# the app, the first to start, holds the hot keys: F8 opens the voice-prompt
# dialog, F9 speaks the time with the address and phrase chosen there, which
# its sound, written to files, shows clip by clip.

start_voice_app() {
  prompts_folder=$work/voice-prompts
  capture_sound "$prompts_folder"
  start_app "$prompts_folder/app" "$prompts_folder/config"
  # Also waits until the app has its hot keys, before any other app starts.
  step_in "voice prompts: F8 opens 自定义语音提示, 娘娘 and 您该早朝了 chosen" \
    "$prompts_folder/app" voice-prompts d5 d12
}

# F9, then the streams against the clips of the time that the driver saw.
speak_step() { # name, address, phrase
  local name=$1 address=$2 phrase=$3 status=0 spoken hour minute clips
  local capture=$prompts_folder/capture
  spoken=$(drive_in "$prompts_folder/app" speak | sed -n 's/^time //p') || status=$?
  read -r hour minute <<<"$spoken"
  if [[ $status != 0 || -z ${minute:-} ]]; then
    record "$name" 1
    return
  fi
  mapfile -t clips < <(spoken_clips "$hour" "$minute" "$address" "$phrase")
  check_sound "$name" "$prompts_folder" 1.6 "${clips[@]}"
  # The next press starts afresh.
  mkdir -p "$capture-before"
  mv "$capture"/* "$capture-before/"
}

check_voice_prompts() {
  speak_step "voice prompts: F9 speaks the time, then address 5 and phrase 5" 5 5
  step_in "voice prompts: 闭嘴 hides the choices" "$prompts_folder/app" voice-mute
  speak_step "voice prompts: after 闭嘴, F9 speaks the time alone" 0 0
}
