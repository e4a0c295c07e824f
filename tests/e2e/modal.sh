# shellcheck shell=bash
# shellcheck disable=SC2154 # run.sh sets work and the helpers, voice_prompts.sh prompts_folder
# Sourced by run.sh after voice_prompts.sh. One more copy of the app shows that
# 自定义日期 keeps the main window disabled and behind it, and that 最小化到托盘
# leaves a window in the tray hidden; the app holding the hot keys does the
# same for F8's 自定义语音提示, also over 自定义日期.

start_modal_app() {
  modal_folder=$work/modal
  start_app "$modal_folder" "$null_sound"
}

check_modal() {
  step_in "modal: 自定义日期 disables the main window and stays in front; 选好了 enables it" \
    "$modal_folder" custom-days-modal
  step_in "modal: 自定义语音提示 likewise; F8 again brings it to the front; over the tray too" \
    "$prompts_folder/app" voice-dialog-modal
  step_in "modal: F8 over 自定义日期 nests, each dialog enabling the window behind it as it ends" \
    "$prompts_folder/app" nested-dialogs
  step_in "tray: 最小化到托盘 on a window minimised to the tray leaves it hidden" \
    "$modal_folder" tray-minimise-again
}
