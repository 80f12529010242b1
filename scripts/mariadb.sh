#!/usr/bin/env bash
# A throwaway MariaDB server on loopback for the tests: mariadb.sh start DIR PORT | stop DIR
# Table names are case-insensitive, as on the Windows servers the suite runs on: the
# program writes table names in lower case but qualifies columns with upper-case names.
set -euo pipefail
cmd=$1; dir=$2
case "$cmd" in
start)
  port=$3
  rm -rf "$dir"; mkdir -p "$dir"
  mariadb-install-db --no-defaults --datadir="$dir/data" --user=root \
    --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1
  mariadbd --no-defaults --datadir="$dir/data" --socket="$dir/mysqld.sock" --port="$port" \
    --bind-address=127.0.0.1 --user=root --pid-file="$dir/mysqld.pid" --log-error="$dir/err.log" \
    --skip-log-bin --innodb-buffer-pool-size=64M --character-set-server=utf8mb4 \
    --lower-case-table-names=1 >/dev/null 2>&1 &
  for _ in $(seq 1 60); do
    if mariadb-admin --no-defaults --socket="$dir/mysqld.sock" -uroot ping >/dev/null 2>&1; then
      exit 0
    fi
    sleep 0.5
  done
  echo "MariaDB startete nicht:" >&2; cat "$dir/err.log" >&2 || true
  exit 1
  ;;
stop)
  if [ -f "$dir/mysqld.pid" ]; then
    pid=$(cat "$dir/mysqld.pid")
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
  fi
  ;;
esac
