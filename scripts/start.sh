#!/usr/bin/env bash
# Builds VesmoClock.exe and starts it under Wine, on this X display or, when
# there is none, in a new virtual X server (Xvfb). The program keeps its own
# folder, where its TimeList.ini lives, and Wine a prefix of its own.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
bash "$repo/scripts/install-deps.sh"
bash "$repo/scripts/build.sh" win

# shellcheck source=scripts/wine-prefix.sh
source "$repo/scripts/wine-prefix.sh"
data=${XDG_DATA_HOME:-$HOME/.local/share}
export WINEPREFIX=$data/vesmo-wine
app_dir=$data/vesmo-clock
mkdir -p "$app_dir"
cp "${VESMO_WIN_BUILD:-$repo/build-win}/VesmoClock.exe" "$app_dir/"

if [[ -n ${DISPLAY:-} ]] && xdpyinfo >/dev/null 2>&1; then
  frames=wm
  echo "Starting Vesmo闹钟 on the display $DISPLAY."
else
  start_xvfb "$(mktemp -d /tmp/vesmo-xvfb.XXXXXX)"
  frames=own
  echo "No X display to use: started Xvfb on $DISPLAY (pid $XVFB_PID)."
  echo "To see the window, take a screenshot:"
  echo "  DISPLAY=$DISPLAY import -window root vesmo.png"
  echo "To stop Xvfb afterwards: kill $XVFB_PID"
fi
prepare_wine_prefix "$frames"

cd "$app_dir"
nohup wine VesmoClock.exe >>"$app_dir/wine.log" 2>&1 &
echo "VesmoClock.exe runs from $app_dir (Wine prefix $WINEPREFIX), pid $!."
echo "Its alarms are in $app_dir/TimeList.ini. To end it at once:"
echo "  WINEPREFIX=$WINEPREFIX wineserver -k"
