#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo installation (SQLite database,
# document folder, DORNAT.INI) in demo-data/ and starts the program on it as user DEMO.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/packages.sh
scripts/build.sh
DEMO=${TOLVANA_DEMO_DIR:-$PWD/demo-data}
[ -f "$DEMO/DORNAT.INI" ] || build/demo/tolvana-demo --dir "$DEMO"
echo "Demo-Anmeldung: Benutzer DEMO, Passwort demo"
exec build/tolvana "/K=$DEMO/DORNAT" /U=DEMO /P=demo "$@"
