#!/usr/bin/env bash
# A throwaway Dovecot IMAP server on loopback for the mail tests:
#   dovecot.sh start DIR PORT   (DIR/port then names the port the server listens on)
#   dovecot.sh stop DIR
# Any user name logs in with the password "geheim" and gets an empty Maildir of its own
# under DIR/mail, so every test fills a mailbox of its own over IMAP.
set -euo pipefail
cmd=$1; dir=$2
case "$cmd" in
start)
  port=$3
  # The first free port from the one given on.
  while (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$((port + 1)); done
  if [ -f "$dir/run/master.pid" ]; then "$0" stop "$dir"; fi
  rm -rf "$dir"; mkdir -p "$dir/run" "$dir/mail"
  cat >"$dir/dovecot.conf" <<CONF
base_dir = $dir/run
state_dir = $dir/run
log_path = $dir/dovecot.log
protocols = imap
listen = 127.0.0.1
ssl = no
disable_plaintext_auth = no
first_valid_uid = 100
first_valid_gid = 100
default_login_user = dovenull
default_internal_user = dovecot
default_internal_group = dovecot
mail_location = maildir:$dir/mail/%u/Maildir
service imap-login {
  inet_listener imap {
    address = 127.0.0.1
    port = $port
  }
  inet_listener imaps {
    port = 0
  }
}
passdb {
  driver = static
  args = password=geheim
}
userdb {
  driver = static
  args = uid=dovecot gid=dovecot home=$dir/mail/%u
}
CONF
  chown -R dovecot:dovecot "$dir/mail"
  # Its own output goes to the log: ctest waits for every holder of its pipes.
  dovecot -c "$dir/dovecot.conf" </dev/null >/dev/null 2>&1
  for _ in $(seq 1 60); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port" >"$dir/port"
      exit 0
    fi
    sleep 0.2
  done
  echo "Dovecot startete nicht:" >&2; cat "$dir/dovecot.log" >&2 || true
  exit 1
  ;;
stop)
  if [ -f "$dir/run/master.pid" ]; then
    pid=$(cat "$dir/run/master.pid")
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -f "$dir/port"
  ;;
esac
