#!/usr/bin/env bash
# A throwaway PostgreSQL server for the tests, from Debian's postgresql
# package: its own data folder in FOLDER, listening on 127.0.0.1 only, on a
# free port, its unix socket in FOLDER too. The test user korvane logs in
# without a password (trust, on 127.0.0.1 only) and owns the database
# korvane_test; any other user needs a password (scram-sha-256), as the
# user korvane_bench does (password "bench-secret"), for the tests of
# passwords. Run as root, the server runs as the unprivileged postgres
# user (FOLDER is given to it); otherwise as the current user.
#
#   tools/postgres_server.sh start FOLDER    makes (first time) and starts the
#                                            server; prints its URL
#   tools/postgres_server.sh stop FOLDER [fast|immediate]
#                                            stops it (immediate: as a crash)
#   tools/postgres_server.sh remove FOLDER   stops it and removes FOLDER
#
# Written to disk without fsync: the tests stop the server, never the
# machine, and the operating system keeps what the server wrote.
#
# tools/with_postgres.sh runs a command with such a server up.
set -euo pipefail

bin=${KORVANE_POSTGRES_BIN:-}
if [ -z "$bin" ]; then
  for candidate in /usr/lib/postgresql/*/bin; do
    [ -x "$candidate/initdb" ] && bin=$candidate
  done
fi
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "postgres_server.sh: no PostgreSQL server found (Debian package postgresql)" >&2
  exit 1
fi

action=${1:-}
folder=${2:-}
if [ -z "$action" ] || [ -z "$folder" ]; then
  echo "usage: postgres_server.sh start|stop|remove FOLDER" >&2
  exit 2
fi

as_server=()
if [ "$(id -u)" -eq 0 ]; then
  as_server=(runuser -u postgres --)
fi
# The server's own commands, run from inside FOLDER (the postgres user may
# not read the caller's working folder).
server() {
  (cd "$folder" && "${as_server[@]}" "$@")
}

running() {
  [ -f "$folder/data/postmaster.pid" ] && server "$bin/pg_ctl" -D "$folder/data" status >/dev/null 2>&1
}

start() {
  mkdir -p "$folder"
  folder=$(cd "$folder" && pwd)
  if [ "${#as_server[@]}" -gt 0 ]; then
    chown postgres: "$folder"
    chmod 700 "$folder"
  fi
  if [ ! -d "$folder/data" ]; then
    server "$bin/initdb" -D "$folder/data" -U korvane --auth=trust --encoding=UTF8 --locale=C.UTF-8 \
      --no-sync >"$folder/initdb.log" 2>&1 || {
      cat "$folder/initdb.log" >&2
      exit 1
    }
    printf '%s\n' 'local all all trust' 'host all korvane 127.0.0.1/32 trust' \
      'host all all 127.0.0.1/32 scram-sha-256' | server tee "$folder/data/pg_hba.conf" >/dev/null
  fi
  if running; then
    cat "$folder/url"
    return
  fi
  # The port of an earlier start is kept, so that a restarted server has the
  # same URL; a first start tries free-looking ports until one binds.
  local port attempt
  for attempt in $(seq 1 20); do
    if [ -f "$folder/port" ]; then
      port=$(cat "$folder/port")
    else
      port=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
    fi
    if server "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 start \
      -o "-c listen_addresses=127.0.0.1 -p $port -c unix_socket_directories='$folder' -c fsync=off -c full_page_writes=off \
          -c max_connections=200" >/dev/null 2>&1; then
      echo "$port" | server tee "$folder/port" >/dev/null
      break
    fi
    if [ -f "$folder/port" ] || [ "$attempt" -eq 20 ]; then
      echo "postgres_server.sh: the server did not start:" >&2
      tail -n 20 "$folder/server.log" >&2 || true
      exit 1
    fi
  done
  if ! server "$bin/psql" -h 127.0.0.1 -p "$port" -U korvane -d postgres -tAq \
    -c "SELECT 1 FROM pg_database WHERE datname = 'korvane_test'" | grep -q 1; then
    server "$bin/psql" -h 127.0.0.1 -p "$port" -U korvane -d postgres -q -c "CREATE DATABASE korvane_test" \
      -c "CREATE ROLE korvane_bench LOGIN PASSWORD 'bench-secret'" >&2
  fi
  echo "postgresql://korvane@127.0.0.1:$port/korvane_test" | server tee "$folder/url" >/dev/null
  cat "$folder/url"
}

stop() {
  local mode=${1:-fast}
  if running; then
    server "$bin/pg_ctl" -D "$folder/data" -m "$mode" -w -t 60 stop >/dev/null
  fi
}

case $action in
  start) start ;;
  stop) stop "${3:-fast}" ;;
  remove)
    if [ -d "$folder" ]; then
      stop immediate || true
      rm -rf "$folder"
    fi
    ;;
  *)
    echo "usage: postgres_server.sh start|stop|remove FOLDER" >&2
    exit 2
    ;;
esac
