# shellcheck shell=bash disable=SC2154 # prog and server_account come from the caller
# Helpers of the fixture servers' scripts (pg-server, mariadb-server), which
# source this file after setting prog (the script's name in messages) and
# server_account (the system user the server runs as when run by root).

as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u "$server_account" -- "$@"
  else
    "$@"
  fi
}

# port_in_use PORT: something takes connections on 127.0.0.1:PORT.
port_in_use() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# port_candidates WANTED: the ports to try, "auto" for 20 random ones, else
# the comma-separated list as given.
port_candidates() {
  if [ "$1" = auto ]; then
    shuf -i 40000-59999 -n 20
    return
  fi
  local p
  for p in ${1//,/ }; do
    [[ "$p" =~ ^[0-9]+$ ]] || {
      echo "$prog: \"$p\" is not a port" >&2
      return 1
    }
    echo "$p"
  done
}

# log_tail FILE: the last lines of a log, indented, for a start that failed.
log_tail() {
  if [ -s "$1" ]; then
    tail -n 20 -- "$1" | sed 's/^/  /' >&2
  else
    echo "  (nothing)" >&2
  fi
}

# require_programs VARIABLE FOLDER NAME...: ends the script with a sentence
# naming the first program NAME that FOLDER (the value of VARIABLE) lacks.
require_programs() {
  local variable="$1" folder="$2" name
  shift 2
  for name in "$@"; do
    if [ ! -f "$folder/$name" ] || [ ! -x "$folder/$name" ]; then
      echo "$prog: $name was not found ($folder/$name; $variable names its folder)" >&2
      exit 1
    fi
  done
}

# make_data_folder NAME: makes a private folder NAME.XXXXXX in TMPDIR that
# the server's user owns, and prints its path; ends the script with a
# sentence when there can be none.
make_data_folder() {
  local parent="${TMPDIR:-/tmp}" folder error
  if ! folder="$(mktemp -d "$parent/$1.XXXXXX" 2>&1)"; then
    error="${folder##*: }"
    echo "$prog: the data folder cannot be made in $parent: $error" >&2
    exit 1
  fi
  if [ "$(id -u)" -eq 0 ]; then
    chown "$server_account:" "$folder"
    # Root makes it anywhere; the server's user must still reach it.
    if ! as_server_user test -w "$folder" -a -x "$folder"; then
      rm -rf -- "$folder"
      echo "$prog: the data folder cannot be made in $parent: it is closed to the user $server_account" >&2
      exit 1
    fi
  fi
  echo "$folder"
}

# stop_process PID NAME SIGNAL: sends SIGNAL to PID when it is a NAME, and
# KILL when it still runs 30 s later. A stale pid file may name another
# program's process by now.
stop_process() {
  local pid="$1" name="$2" signal="$3"
  [[ "$pid" =~ ^[0-9]+$ ]] || return 0
  [ "$(ps -o comm= -p "$pid")" = "$name" ] || return 0
  kill -"$signal" "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}
