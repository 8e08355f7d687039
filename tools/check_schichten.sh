#!/usr/bin/env bash
# The engine's layers by their includes: a file may include headers of its
# own folder and of the folders below it, never of a folder above it or of a
# sibling. The link of each folder's library catches calls that run upward;
# this catches the include that would let one in.
#   model < systems < schedule < results < ko, kotb < exchange < ablauf < printing < dialogs, app
set -u
src=${1:?usage: check_schichten.sh SRC_DIR}
cd "$src" || exit 2
declare -A rang=([model]=0 [systems]=1 [schedule]=2 [results]=3 [ko]=4 [kotb]=4 [exchange]=5 [ablauf]=6
                 [printing]=7 [qtbasis]=8 [dialogs]=9 [app]=10)
engine=(model systems schedule results ko kotb exchange ablauf printing)
fehler=0
for ordner in "${engine[@]}"; do
  [ -d "$ordner" ] || continue
  while IFS= read -r treffer; do
    datei=${treffer%%:*}
    # bash's own match: a sed per include line took a minute on a busy machine
    [[ $treffer =~ \#[[:space:]]*include[[:space:]]*\"([^/\"]+)/ ]] || continue
    ziel=${BASH_REMATCH[1]}
    [ -n "${rang[$ziel]:-}" ] || continue
    [ "$ziel" = "$ordner" ] && continue
    if [ "${rang[$ziel]}" -ge "${rang[$ordner]}" ]; then
      [ $fehler -eq 0 ] && echo "Include that runs upward or sideways between the engine's folders:"
      echo "$treffer"
      fehler=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' --include='*.h' --include='*.cpp' \
           --include='*.inc' "$ordner")
done
[ $fehler -eq 0 ] && echo "layers: ok"
exit $fehler
