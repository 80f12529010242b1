#!/usr/bin/env bash
# Installs what is missing, builds, starts a throwaway MariaDB server, runs every test on
# SQLite and MariaDB, and stops the server again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/packages.sh
scripts/build.sh

DBDIR=$(mktemp -d /tmp/tolvana-mariadb.XXXXXX)
# The first free port from 33071 on, unless one is given.
PORT=${TOLVANA_TEST_PORT:-33071}
if [ -z "${TOLVANA_TEST_PORT:-}" ]; then
  while (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; do PORT=$((PORT + 1)); done
fi
trap 'scripts/mariadb.sh stop "$DBDIR"; rm -rf "$DBDIR"' EXIT
scripts/mariadb.sh start "$DBDIR" "$PORT"
export TOLVANA_TEST_MARIADB="host=127.0.0.1;port=$PORT;user=root;password="
echo "MariaDB läuft auf Port $PORT"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300 "$@"
echo "MariaDB-Tests: $(ctest --test-dir build -N | grep -c MariaDB) ausgeführt"
