# Sourced by the scripts. as_owner COMMAND... runs a command as the user who
# owns this tree, so that a script started as root (to install packages) leaves
# no root-owned build behind; as that user or as root on a root-owned tree it
# simply runs the command.
as_owner() {
  local owner
  owner=$(stat -c %u .)
  if [ "$(id -u)" -eq 0 ] && [ "$owner" -ne 0 ]; then
    runuser -u "$(stat -c %U .)" -- "$@"
  else
    "$@"
  fi
}
