#!/usr/bin/env bash
# The node-code generator run again gives the committed files byte for byte.
set -u
gen=${1:?generator}; daten=${2:?folder of the committed files}
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
if ! "$gen" "$tmp"; then echo "knoten_gen failed"; exit 1; fi
fehler=0
for datei in knoten_17_108.inc catalogue_codes.inc katalog_liste.txt; do
  if ! cmp -s "$tmp/$datei" "$daten/$datei"; then
    echo "$datei differs from the generator's output:"; diff "$daten/$datei" "$tmp/$datei" | head -20; fehler=1
  fi
done
[ $fehler -eq 0 ] && echo "knoten_gen: ok"
exit $fehler
