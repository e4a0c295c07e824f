# shellcheck shell=bash
# shellcheck disable=SC2154 # run.sh sets repo, work and the helpers
# Sourced by run.sh, whose helpers it uses. The last copy of the app starts
# at 144 dpi (150 %): its main window must be the 96-dpi layout made 1.5
# times larger, with nothing cut, and 添加闹钟, once disabled, must show its
# picture greyed. Wine reads the DPI when a program starts, so the setting
# holds for this app and the drivers that measure it, and is undone after.

set_display_dpi() { # dpi
  timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1
}

# Crops the screen to the rect that a driver command prints as "rect X Y W H".
crop_screen() { # folder, picture file, driver command...
  local folder=$1 file=$2 rect x y w h
  shift 2
  rect=$(drive_in "$folder" "$@" | sed -n 's/^rect //p') || return 1
  read -r x y w h <<<"$rect"
  [[ -n ${h:-} ]] || return 1
  mkdir -p "$(dirname "$file")"
  import -display "$DISPLAY" -window root -crop "${w}x${h}+${x}+${y}" +repage "$file"
}

# Grey throughout, yet a picture: a blank block has a colour or two.
greyed_picture() { # picture file
  local colours saturation
  colours=$(convert "$1" -format %k info:)
  saturation=$(convert "$1" -colorspace HSL -format '%[fx:maxima.g]' info:)
  echo "e2e: the disabled 添加闹钟 shows $colours colours, saturation up to $saturation"
  ((colours >= 16)) && awk -v s="$saturation" 'BEGIN { exit !(s <= 0.1) }'
}

start_high_dpi_app() {
  high_dpi_folder=$work/high-dpi
  # The alarms of the 96-dpi screenshot, for a picture to compare.
  mkdir -p "$high_dpi_folder"
  cp "$work/loaded-TimeList.ini" "$high_dpi_folder/TimeList.ini"
  set_display_dpi 144
  start_app "$high_dpi_folder" "$null_sound"
}

check_high_dpi() {
  local screenshot=$work/main-window-144dpi.png status=0
  [[ ${VESMO_SAVE_SCREENSHOT:-0} == 1 ]] && screenshot=$repo/docs/main-window-144dpi.png
  step_in "144 dpi: the main window and its controls are the layout's x 1.5" \
    "$high_dpi_folder" check-layout 144
  step_in "144 dpi: every spin value and check box caption fits" "$high_dpi_folder" check-text-fit
  crop_screen "$high_dpi_folder" "$screenshot" window-rect || status=$?
  record "144 dpi: screenshot of the main window ($screenshot)" "$status"
  step_in "144 dpi: 添加闹钟 with both boxes empty is refused and disabled" "$high_dpi_folder" \
    add-refused
  status=0
  crop_screen "$high_dpi_folder" "$work/add-disabled.png" control-rect 添加闹钟 &&
    greyed_picture "$work/add-disabled.png" || status=$?
  record "144 dpi: the disabled 添加闹钟 shows its picture greyed" "$status"
  set_display_dpi 96
}
