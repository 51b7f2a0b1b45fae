# shellcheck shell=bash
# Sourced by the tests of the fixture servers and of with-xvfb.

# unix_socket_files PID: the paths of the Unix sockets that process PID holds
# and that are files, one a line; a socket in the abstract namespace ("@...")
# leaves nothing on disk and is not listed.
unix_socket_files() {
  local inodes
  inodes="$(find "/proc/$1/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n')"
  awk -v inodes="$inodes" '
    BEGIN { n = split(inodes, list, "\n"); for (i = 1; i <= n; i++) mine[list[i]] = 1 }
    NR > 1 && NF >= 8 && ($7 in mine) {
      path = $0
      sub(/^([^ ]+ +){7}/, "", path)
      if (path != "" && substr(path, 1, 1) != "@") print path
    }' /proc/net/unix
}
