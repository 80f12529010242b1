#!/usr/bin/env bash
# Installs every Debian package the build, the demo and the tests need (once).
set -euo pipefail
PACKAGES=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev libqt6svg6 qt6-translations-l10n
  libqt6sql6-sqlite libsqlite3-dev libqt6sql6-mysql libqt6sql6-odbc
  mariadb-server mariadb-client odbc-mariadb tdsodbc unixodbc
  libsimpleini-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  libgmime-3.0-dev libetpan-dev dovecot-imapd sane-utils clang libfuzzer-14-dev
  ccache xvfb xauth imagemagick)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installiere: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
