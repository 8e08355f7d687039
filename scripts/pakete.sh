# Sourced by scripts/run and scripts/test: installs the Debian packages the
# build needs, with apt-get, only when one is missing.
# qt6-translations-l10n: the toolkit's own dialogs (file choosers, standard
# buttons) in German.
# poppler-utils: pdfinfo and pdftotext, with which the print tests read the
# PDF files they print.
# xvfb, xauth: the X server the days in real windows run on where no display
# is set.
QUARNEL_PAKETE=(build-essential cmake ninja-build qt6-base-dev qt6-multimedia-dev
                qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev
                fonts-liberation2 clang libclang-rt-14-dev libxml2-utils
                poppler-utils xvfb xauth)

pakete_installieren() {
  local fehlend=() p
  for p in "${QUARNEL_PAKETE[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  echo "Installing: ${fehlend[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${fehlend[@]}"
}
