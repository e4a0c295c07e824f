# shellcheck shell=bash
# shellcheck disable=SC2154 # run.sh sets work and the helpers
# Sourced by run.sh, whose helpers it uses. One more copy of the app rings the
# interval reminder every 3 s, shorter than its own notice, for about a minute.

start_short_interval_app() {
  short_interval_folder=$work/short-interval
  start_app "$short_interval_folder" "$null_sound"
  start_step short_interval \
    "short interval: 分 at 0.05 rings one notice at a time, again after each, and the app lives" \
    "$short_interval_folder" short-interval
}

check_short_interval() { finish_step short_interval; }
