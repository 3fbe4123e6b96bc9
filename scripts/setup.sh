#!/usr/bin/env bash
# Installs every Debian package Korvald needs to build, test and write protocols.
# Idempotent: packages already present are not asked for again.
set -euo pipefail

packages=(
  # build and tests
  cmake g++ pkg-config git ca-certificates ccache
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
  # window
  qt6-base-dev qt6-translations-l10n fonts-dejavu-core
  # spreadsheet writing
  libxlsxwriter-dev libzip-dev zlib1g-dev libxml2-dev
  # digests that tie a protocol to its export
  libssl-dev
  # the office: headless Calc and Writer, its C++ SDK and fonts for Cyrillic output
  libreoffice-calc-nogui libreoffice-writer-nogui libreoffice-dev libreoffice-dev-common
  fonts-liberation2 fonts-crosextra-carlito
  # screens and documents for manual and automated checks
  xvfb xauth imagemagick poppler-utils unzip
  # PDFs rewritten with object streams for the record reader's tests
  qpdf
  # the Debian package: its manual page, dependencies, checks and the test of
  # the installed window
  help2man dpkg-dev file lintian desktop-file-utils man-db xdotool
  # reading the text of a PDF protocol back, for `korvald verify`
  libpoppler-cpp-dev
  # batches spread over several machines (the README's recipe and its test)
  parallel
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
