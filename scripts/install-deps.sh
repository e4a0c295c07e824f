#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, as root.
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

need_root() {
  if [[ $EUID -ne 0 ]]; then
    echo "install-deps.sh: $1; run it as root (sudo)" >&2
    exit 1
  fi
}

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
if ((${#missing[@]})); then
  need_root "missing packages: ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  echo "install-deps.sh: installing ${missing[*]}"
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Wine takes the Windows code page from the locale: zh_CN gives GBK (936).
if ! locale -a | grep -qix 'zh_CN.utf8'; then
  need_root "the locale zh_CN.UTF-8 is missing"
  sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen
fi
