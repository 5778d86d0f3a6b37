#!/usr/bin/env bash
# Runs a command with a throwaway PostgreSQL server up (tools/postgres_server.sh)
# and its URL in KORVANE_TEST_POSTGRES, for the logbook's tests against the
# server. The server and its folder are removed when the command ends, also
# after a failure or an interrupt. Exits with the command's status.
#
#   tools/with_postgres.sh COMMAND [ARGUMENTS...]
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
folder=$(mktemp -d "${TMPDIR:-/tmp}/korvane-postgres.XXXXXX") || exit 1
trap 'bash "$here/tools/postgres_server.sh" remove "$folder"' EXIT
trap 'exit 130' INT TERM
url=$(bash "$here/tools/postgres_server.sh" start "$folder") || exit 1
export KORVANE_TEST_POSTGRES=$url
echo "with_postgres.sh: a throwaway server at $url" >&2
"$@"
