# shellcheck shell=bash
# shellcheck disable=SC2154 # run.sh sets work and the helpers
# Sourced by run.sh, whose helpers it uses. One more copy of the app rings the
# interval reminder set to one minute; the minute passes beside the other steps.

start_interval_app() {
  interval_folder=$work/interval
  start_app "$interval_folder" "$null_sound"
  start_step interval "the interval reminder: 分 at 1 enables 选时, ticked it rings a minute later" \
    "$interval_folder" interval-reminder
}

check_interval() { finish_step interval; }
