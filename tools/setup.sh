# Shared by run.sh and test.sh: installs the Debian packages the build needs
# when they are missing, then configures and builds out of tree in build/.

QUAZEL_PACKAGES="build-essential cmake pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev googletest libbenchmark-dev liblua5.4-dev xvfb xauth x11-utils xdotool imagemagick time fonts-liberation python3 poppler-utils"

quazel_install_packages() {
  local missing=""
  for p in $QUAZEL_PACKAGES "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing:$missing"
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing || return 1
}

quazel_build() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  cmake -S "$root" -B "$root/build" "$@" || return 1
  cmake --build "$root/build" -j "$(nproc)" || return 1
}
