#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, as root, or
# through sudo for another user.
# Asks apt nothing when every package is already there.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive

packages=(
  # host build and unit tests
  build-essential cmake g++ googletest libgtest-dev clang-format
  # Windows build
  g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-i686-dev
  # running the exe: 32-bit Wine in a virtual X server, with Chinese fonts
  wine wine32:i386 xvfb xdotool x11-utils imagemagick fonts-wqy-microhei locales
  # Wine's own fonts: Marlett draws the title-bar buttons
  fonts-wine
  # Wine's sound goes out through 32-bit ALSA; its file and null plugins let the
  # end-to-end tests keep what the app plays
  libasound2:i386
  # resource scripts
  espeak-ng sox python3 python3-pil
)

installed() {
  [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]
}

as_root() {
  if [[ $EUID -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "install-deps.sh: '$*' needs root; run this script as root" >&2
    exit 1
  fi
}

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
if ((${#missing[@]})); then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
  echo "install-deps.sh: installing ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Wine takes the Windows code page from the locale: zh_CN gives GBK (936).
if ! locale -a | grep -qix 'zh_CN.utf8'; then
  as_root sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'zh_CN.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'zh_CN.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen
fi
