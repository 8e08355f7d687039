#!/usr/bin/env bash
# Rules of the engine folders: no Qt, no locale-dependent C functions, and
# string-table ids only through the constants of text_ids.def.
set -u
src=${1:?usage: check_engine_rules.sh SRC_DIR}
cd "$src" || exit 2
engine=(model systems schedule results ko kotb exchange ablauf printing)
vorhanden=()
for d in "${engine[@]}"; do [ -d "$d" ] && vorhanden+=("$d"); done
fehler=0

treffer=$(grep -rnE '#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt|Qt)' --include='*.h' --include='*.cpp' --include='*.inc' "${vorhanden[@]}")
if [ -n "$treffer" ]; then
  echo "Qt header in the engine (it must stay Qt-free):"; echo "$treffer"; fehler=1
fi

# isspace, toupper, atoi, atof, strtod, setlocale and printf-family "%f".
treffer=$(grep -rnE '(^|[^A-Za-z0-9_:.])(std::)?(isspace|isalpha|isdigit|isalnum|isupper|islower|toupper|tolower|atoi|atol|atof|strtod|strtof|strtol|setlocale)[[:space:]]*\(' \
           --include='*.h' --include='*.cpp' "${vorhanden[@]}" | grep -v '^\S*:[0-9]*:\s*//')
if [ -n "$treffer" ]; then
  echo "Locale-dependent C function in the engine (use model/ascii.h):"; echo "$treffer"; fehler=1
fi
treffer=$(grep -rnE 'printf[[:space:]]*\(.*%[-+ #0-9.]*[fFeEgG]' --include='*.h' --include='*.cpp' "${vorhanden[@]}")
if [ -n "$treffer" ]; then
  echo "printf with a floating-point format in the engine (use ascii::kommazahl_text):"; echo "$treffer"; fehler=1
fi

# Bare string-table ids (41000..42999) anywhere in the sources but text_ids.def.
treffer=$(grep -rnE '(^|[^0-9A-Za-z_.])4[12][0-9]{3}([^0-9]|$)' --include='*.h' --include='*.cpp' . \
          | grep -v '^\./model/text_ids\.def:' | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//')
if [ -n "$treffer" ]; then
  echo "Bare string-table id (name it in model/text_ids.def and use txt::NAME):"; echo "$treffer"; fehler=1
fi

[ $fehler -eq 0 ] && echo "engine rules: ok"
exit $fehler
