#!/usr/bin/env bash
# The string-table generator: a good table comes out byte for byte, a bad one fails.
set -u
gen=${1:?generator}; daten=${2:?fixture folder}
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fehler=0
if ! "$gen" "$daten/gut.tsv" "$tmp/gut.inc"; then echo "good table rejected"; fehler=1; fi
if ! cmp "$tmp/gut.inc" "$daten/gut.inc.erwartet"; then
  echo "generated table differs:"; diff "$tmp/gut.inc" "$daten/gut.inc.erwartet"; fehler=1
fi
if ! "$gen" "$daten/doppelt_gleich.tsv" "$tmp/dg.inc"; then echo "identical duplicate rejected"; fehler=1; fi
for schlecht in nicht_1252 doppelt kaputt; do
  if "$gen" "$daten/$schlecht.tsv" "$tmp/$schlecht.inc" 2>/dev/null; then
    echo "$schlecht.tsv was accepted"; fehler=1
  fi
done
[ $fehler -eq 0 ] && echo "texte_gen: ok"
exit $fehler
