# shellcheck shell=bash
# Sourced by start.sh and tests/e2e/run.sh: the Wine settings the app runs under.

# GBK (code page 936) is the app's text encoding; Wine takes it from the locale.
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: wineboot would otherwise offer to download them.
export WINEDLLOVERRIDES='mscoree,mshtml='

# prepare_wine_prefix own|wm: creates $WINEPREFIX when missing and sets who
# draws title bars: Wine itself (own: a bare X server has no window manager)
# or the desktop's window manager (wm).
prepare_wine_prefix() {
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    mkdir -p "$WINEPREFIX"
    timeout 180 wineboot -i >/dev/null 2>&1
  fi
  # Debian's Wine loads only the bitmap fonts of its own data folder; the title
  # bar buttons need Marlett, so the TrueType ones go where Windows keeps fonts.
  cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  local decorated=Y
  [[ $1 == own ]] && decorated=N
  timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d "$decorated" /f \
    >/dev/null 2>&1
  timeout 60 wineserver -w
}

# start_xvfb DIR: starts Xvfb on a free display, sets DISPLAY and XVFB_PID.
start_xvfb() {
  local display_file=$1/display
  # -displayfd makes Xvfb pick a free display and write its number.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" \
    2>"$1/xvfb.log" &
  # shellcheck disable=SC2034 # read by the sourcing script
  XVFB_PID=$!
  for _ in $(seq 100); do
    [[ -s $display_file ]] && break
    sleep 0.1
  done
  if [[ ! -s $display_file ]]; then
    echo "Xvfb did not start; see $1/xvfb.log" >&2
    return 1
  fi
  DISPLAY=:$(<"$display_file")
  export DISPLAY
}
