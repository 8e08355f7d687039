#!/usr/bin/env bash
# The layers of the Qt folders: app/ on top, dialogs/ below it, qtbasis/ below
# both, the engine below all three. An include that runs upward fails here
# before it can link by accident of link order.
set -u
src=${1:?usage: check_qt_schichten.sh SRC_DIR}
cd "$src" || exit 2
fehler=0

# Folder that includes, folders above it it must not include.
pruefen() {
  local ordner=$1; shift
  [ -d "$ordner" ] || return 0
  local oben
  for oben in "$@"; do
    local treffer
    treffer=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](\\.\\./)*${oben}/" \
              --include='*.h' --include='*.cpp' --include='*.inc' "$ordner")
    if [ -n "$treffer" ]; then
      echo "$ordner/ includes $oben/, which lies above it:"; echo "$treffer"; fehler=1
    fi
  done
}

pruefen dialogs app
pruefen qtbasis app dialogs
for d in */; do
  d=${d%/}
  case $d in app|dialogs|qtbasis|resources) ;; *) pruefen "$d" app dialogs qtbasis ;; esac
done

[ $fehler -eq 0 ] && echo "qt layers: ok"
exit $fehler
