#!/usr/bin/env bash
# Start-up and quit of the program on a fresh demo installation against an empty window.
#   bench/startup/run.sh [BUILD_FOLDER] [N]
# BUILD_FOLDER is a Release build with the targets tolvana, tolvana-demo and
# tolvana_empty_window (default build-rel). Runs under Xvfb, as a user's X server would
# show the windows; TOLVANA_MESS_OFFSCREEN=1 uses Qt's offscreen platform instead.
# TOLVANA_MESS_PROGRAM names another program file to measure (an older build, say).
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$HERE/../../build-rel}" && pwd)
N=${2:-15}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

"$BUILD/demo/tolvana-demo" --dir "$WORK/demo" >/dev/null
# A document the viewer shows before the second kind of quit: the first PDF of the demo.
DOC=$(find "$WORK/demo" -iname '*.pdf' -print -quit)
[ -n "$DOC" ] || { echo "the demo holds no PDF document" >&2; exit 1; }

export QTWEBENGINE_DISABLE_SANDBOX=1
MESSEN=(python3 "$HERE/messen.py" --program "${TOLVANA_MESS_PROGRAM:-$BUILD/tolvana}" --ini "$WORK/demo/DORNAT"
  --empty "$BUILD/bench/startup/tolvana_empty_window" --document "$DOC" --n "$N" --work "$WORK")
if [ "${TOLVANA_MESS_OFFSCREEN:-0}" = 1 ]; then
  QT_QPA_PLATFORM=offscreen "${MESSEN[@]}"
else
  unset QT_QPA_PLATFORM
  xvfb-run -a -s "-screen 0 1280x1024x24" "${MESSEN[@]}"
fi
