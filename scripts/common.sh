# shellcheck shell=bash
# What the scripts share. Sourcing it moves to the project's folder.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '==> %s\n' "$*"; }

fail() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

# install_packages JOB: installs what is missing of that job's packages in packages.txt.
install_packages() {
  local job package missing=() as_root=()
  while read -r job package; do
    if [[ $job == "$1" && $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>&1) != installed ]]; then
      missing+=("$package")
    fi
  done <scripts/packages.txt
  ((${#missing[@]} > 0)) || return 0

  command -v apt-get >/dev/null ||
    fail "There is no apt here. Run this on Debian 12; a container or a virtual machine will do."
  if ((EUID != 0)); then
    say "Some packages are missing, and installing them needs sudo"
    sudo true 2>/dev/null || fail "sudo did not work. As root, run:" \
      "apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${missing[*]} (this can take some minutes)"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  say "Building for $preset"
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}

# start_xvfb: gives the script an invisible display of its own, until it ends.
start_xvfb() {
  local number
  exec {xvfb_output}< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>build/xvfb.log)
  xvfb_pid=$!
  read -r -t 30 -u "$xvfb_output" number || fail "Xvfb did not start. See build/xvfb.log"
  export DISPLAY=:$number
}

# start_wine NAME: brings up the Wine prefix build/wine-NAME with the settings of scripts/NAME.reg.
# Everything that runs in it is ended when the script ends.
start_wine() {
  local prefix=$PWD/build/wine-$1
  mkdir -p "$prefix" build/locale
  [[ -d build/locale/ja_JP.UTF-8 ]] || localedef -i ja_JP -f UTF-8 build/locale/ja_JP.UTF-8

  say "Starting Wine (the first time takes a little while)"
  WINEPREFIX=$prefix wineserver --persistent &>/dev/null ||
    fail "Wine's server did not start. If another scripts/$1 is running, let it finish." \
      "Otherwise try: WINEPREFIX='$prefix' wineserver --kill"
  wine_prefix=$prefix
  : >"$wine_prefix.log"
  {
    scripts/wine "$1" wineboot &&
      # Without this font, Wine draws the close box as the letter r.
      cp /usr/share/wine/fonts/marlett.ttf "$wine_prefix/drive_c/windows/Fonts/" &&
      scripts/wine "$1" reg import "scripts/$1.reg" &&
      # The stand-in server can be registered only where this file exists.
      touch "$wine_prefix/drive_c/vornale-prefix"
  } &>>"$wine_prefix.log" </dev/null || fail "Wine did not start. See $wine_prefix.log"
}

clean_up() {
  if [[ -n $wine_prefix ]] && WINEPREFIX=$wine_prefix wineserver --kill; then
    WINEPREFIX=$wine_prefix wineserver --wait
  fi
  if [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null; then
    wait "$xvfb_pid" || true
  fi
}

wine_prefix=
xvfb_pid=
trap clean_up EXIT
