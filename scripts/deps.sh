#!/usr/bin/env bash
# Installs with apt-get whatever the build, the program and the tests need and is not there yet.
# Sourced by run.sh and test.sh; safe to run again.
set -euo pipefail

QV_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk
  # Qt's own texts (file dialogs, standard buttons) in Chinese
  qt6-translations-l10n
)
# What the test command needs besides: clang-format for the format check, and a desktop of the tests'
# own (tests/support/on_x_server.sh): the X server Xvfb, the window manager openbox and xprop
# (x11-utils), which tells when the window manager is up. bench/startup_bench starts Xvfb too.
QV_TEST_PACKAGES=(clang-format xvfb openbox x11-utils)
# clang and its runtimes (libFuzzer, the sanitizers: libclang-rt-dev, only recommended by clang) for the
# fuzz targets; optional, the fuzz run is skipped without them.
QV_OPTIONAL_PACKAGES=(clang libclang-rt-dev)

qv_missing_packages() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$p"
    fi
  done
}

qv_install_deps() {
  local missing
  missing=$(qv_missing_packages "${QV_PACKAGES[@]}" "$@")
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "These packages are missing and I am not root: $missing" >&2
      return 1
    fi
  fi
  echo "Installing: $(echo $missing | tr '\n' ' ')"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}
