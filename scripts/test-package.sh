#!/usr/bin/env bash
# The package as a user's machine gets it: builds it (scripts/package.sh),
# installs it with apt-get and checks the installed program, run with a fresh
# HOME: a protocol of the shipped sample with its PDF copy, --version, the
# manual page, the desktop entry, and the window started with the sample as a
# desktop starts it, whose quit keys save slot 0 under ~/.config/korvald.
# Nothing may be written under /usr. The package is removed again whatever
# happens. Needs root or sudo; non-zero on any failure.
set -euo pipefail
source "$(dirname "$0")/preamble.sh"
office_test_environment
root=$PWD
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
fail() {
  echo "test-package: $*" >&2
  exit 1
}

if dpkg-query -W -f='${Status}' korvald 2>/dev/null | grep -q "ok installed"; then
  fail "korvald is installed already; remove it first"
fi
deb=$(bash scripts/package.sh)
version=$(dpkg-deb -f "$deb" Version)

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  $SUDO apt-get -o DPkg::Lock::Timeout=600 remove -y -qq korvald >/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$deb" >/dev/null
dpkg-query -W -f='${Status}' korvald | grep -q "ok installed" || fail "the package did not install"

# Every name, time and size under /usr, compared after the program has run.
usr_listing() { find /usr -xdev -printf '%p %T@ %s\n' 2>/dev/null | sort; }
usr_listing >"$work/usr-before"

export HOME="$work/home"
unset XDG_CONFIG_HOME
mkdir -p "$HOME" "$work/out"
cd "$work"

[ "$(command -v korvald)" = /usr/bin/korvald ] || fail "korvald is not /usr/bin/korvald"
[ "$(korvald --version)" = "korvald $version" ] || fail "--version printed $(korvald --version)"
[ "$(man -w korvald)" = /usr/share/man/man1/korvald.1.gz ] || fail "no manual page"
man korvald 2>/dev/null | grep -q "korvald report" || fail "the manual page lacks the report command"
desktop-file-validate /usr/share/applications/korvald.desktop
for icon in scalable/apps/korvald.svg 48x48/apps/korvald.png; do
  [ -s "/usr/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done

sample=/usr/share/korvald/sample-export.txt
korvald report "$sample" --out "$work/out" --pdf >"$work/written"
[ "$(wc -l <"$work/written")" -eq 2 ] || fail "report printed $(cat "$work/written")"
grep -q '\.xlsx$' "$work/written" && grep -q '\.pdf$' "$work/written" || fail "no protocol and PDF"
while read -r file; do [ -s "$file" ] || fail "$file is missing or empty"; done <"$work/written"
echo "test-package: installed korvald report wrote $(tr '\n' ' ' <"$work/written")"

# The window on a private X display, started with the sample as a desktop
# starts it; its title names the export once loaded, and Ctrl+Q leaves
# through "Выход", which saves slot 0.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"
korvald "$sample" >"$work/window.log" 2>&1 &
window=$!
wid=$(timeout 120 xdotool search --sync --name '^Korvald - 5C000000A1B2C321' | head -1) ||
  fail "the window did not load the sample: $(cat "$work/window.log")"
sleep 1
xdotool windowfocus "$wid"
sleep 1
xdotool key ctrl+q
for _ in $(seq 600); do
  kill -0 "$window" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$window" 2>/dev/null; then
  kill "$window"
  fail "the window did not leave on Ctrl+Q"
fi
wait "$window" || fail "the window ended with status $?: $(cat "$work/window.log")"
slot0="$HOME/.config/korvald/Korvald_0.ini"
[ -f "$slot0" ] || fail "no slot 0 under ~/.config/korvald"
iconv -f CP1251 -t UTF-8 "$slot0" | grep -qx "Последний загруженный=$sample"$'\r' ||
  fail "slot 0 does not name the sample"
echo "test-package: the installed window saved $slot0"

cd "$root"
usr_listing >"$work/usr-after"
if ! diff "$work/usr-before" "$work/usr-after" >"$work/usr-changes"; then
  fail "written under /usr: $(head -20 "$work/usr-changes")"
fi
echo "test-package: nothing written under /usr"
