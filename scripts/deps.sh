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
# clang and its runtimes (libFuzzer, the sanitizers: libclang-rt-dev, only recommended by clang) for the
# fuzz targets, and Xvfb, the display bench/startup_bench starts when there is none; optional, the
# tests do not need them.
QV_OPTIONAL_PACKAGES=(clang libclang-rt-dev xvfb)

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
