#!/usr/bin/env bash
# The node-code generator run again gives the committed files byte for byte.
# With FROM and TO only its part for the team counts FROM to TO: the header
# of each file and the lines of those team counts (the items of 1 to 16
# teams with FROM 17; the nodes the full run added for them).
set -u
gen=${1:?generator}; daten=${2:?folder of the committed files}; von=${3:-}; bis=${4:-}
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
if ! "$gen" "$tmp" $von $bis; then echo "knoten_gen failed"; exit 1; fi
mkdir "$tmp/soll"
if [ -z "$von" ]; then
  cp "$daten/knoten_17_108.inc" "$daten/catalogue_codes.inc" "$daten/katalog_liste.txt" "$tmp/soll/"
else
  listen_von=$von; [ "$von" -eq 17 ] && listen_von=1
  awk -v von="$von" -v bis="$bis" 'NR == FNR { besitzer[$1] = $2; next }
       /^\/\// { print; next }
       { code = substr($1, 2) + 0; if (!(code in besitzer) || (besitzer[code] >= von && besitzer[code] <= bis)) print }' \
    "$tmp/besitzer.txt" "$daten/knoten_17_108.inc" > "$tmp/soll/knoten_17_108.inc"
  awk -v von="$von" -v bis="$bis" '/^\/\// || ($NF >= von && $NF <= bis) { print }' \
    "$daten/catalogue_codes.inc" > "$tmp/soll/catalogue_codes.inc"
  awk -v von="$listen_von" -v bis="$bis" 'FNR <= 6 || ($1 >= von && $1 <= bis) { print }' \
    "$daten/katalog_liste.txt" > "$tmp/soll/katalog_liste.txt"
fi
fehler=0
for datei in knoten_17_108.inc catalogue_codes.inc katalog_liste.txt; do
  if ! cmp -s "$tmp/$datei" "$tmp/soll/$datei"; then
    echo "$datei differs from the generator's output:"; diff "$tmp/soll/$datei" "$tmp/$datei" | head -20; fehler=1
  fi
done
[ $fehler -eq 0 ] && echo "knoten_gen${von:+ $von-$bis}: ok"
exit $fehler
