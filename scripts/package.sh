#!/usr/bin/env bash
# Builds the Debian package as a student's machine would install it, and tries it out: installs
# the build dependencies that are missing, runs `dpkg-buildpackage -us -uc -b`, checks the result
# with lintian, installs it with apt, asks the program in /usr/bin for answers in English and
# German, checks its menu entry, icon and translation files, and purges it again, making sure no
# file of the package is left behind. Needs root (apt); leaves the .deb files in the folder above
# the repository. A stavik package installed before is purged at the end as well.
#   scripts/package.sh [--nocheck]   (--nocheck: build without running the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS

case ${1:-} in
  --nocheck) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} nocheck" ;;
  "") ;;
  *)
    echo "usage: scripts/package.sh [--nocheck]" >&2
    exit 2
    ;;
esac
if [[ ${DEB_BUILD_OPTIONS:-} != *parallel=* ]]; then
  export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=$(nproc)"
fi

say() { printf '\npackage: %s\n' "$*"; }
fail() {
  printf 'package: FAILED: %s\n' "$*" >&2
  exit 1
}
[[ $(id -u) -eq 0 ]] || fail "run as root: the script installs packages"

export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -y -q --no-install-recommends -o DPkg::Lock::Timeout=600)
updated=
apt_install() {  # apt_install PACKAGE... : those not installed yet
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  [[ -n $updated ]] || { "${apt[@]}" update -qq; updated=1; }
  "${apt[@]}" install "${missing[@]}"
}

say "build dependencies"
apt_install dpkg-dev debhelper lintian
if ! dpkg-checkbuilddeps 2>/dev/null; then
  [[ -n $updated ]] || { "${apt[@]}" update -qq; updated=1; }
  "${apt[@]}" build-dep ./
fi

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
deb=../stavik_${version}_${arch}.deb
changes=../stavik_${version}_${arch}.changes

say "dpkg-buildpackage -us -uc -b (DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS# })"
build_start=$SECONDS
dpkg-buildpackage -us -uc -b
build_seconds=$((SECONDS - build_start))

say "lintian"
lintian --pedantic --info --display-experimental --fail-on error,warning "$changes"

say "the package"
dpkg-deb --info "$deb" | sed -n '/^ Package:/,$p'
ls -l ../stavik*_"${version}"_"${arch}".deb

say "apt install $deb"
"${apt[@]}" install "./$deb"
files=$(dpkg-query -L stavik)
trap '"${apt[@]}" purge stavik >/dev/null 2>&1 || true' EXIT

expect() {  # expect WHAT EXPECTED ACTUAL
  [[ $3 == "$2" ]] || fail "$(printf '%s: expected\n%s\ngot\n%s' "$1" "$2" "$3")"
  printf '%s: %s\n' "$1" "$3"
}
ask() {  # ask LOCALE COMMANDS: the installed program's answers, started from / with that locale
  (cd / && printf '%s\n' "$2" | env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" /usr/bin/stavik script)
}
say "the installed program"
[[ $(command -v stavik) == /usr/bin/stavik ]] || fail "stavik is not /usr/bin/stavik"
expect "stavik --version" "stavik ${version%-*}" "$(/usr/bin/stavik --version)"
expect "chi-square answer" "NLProbX.DisplayText=0.84915" "$(ask C.UTF-8 $'tab 1\nprint NLProbX.DisplayText')"
expect "English" "TabSheet2.Caption=Chi-Square" "$(ask en_US.UTF-8 'print TabSheet2.Caption')"
expect "German" "TabSheet2.Caption=Chi-Quadrat" "$(ask de_DE.UTF-8 'print TabSheet2.Caption')"

id=example.morvane.Stavik
entry=/usr/share/applications/$id.desktop
for f in "$entry" /usr/share/metainfo/$id.metainfo.xml /usr/share/stavik/stavik.itl \
    /usr/share/stavik/de/stavik.itl /usr/share/icons/hicolor/scalable/apps/$id.svg \
    /usr/share/icons/hicolor/48x48/apps/$id.png /usr/share/man/man1/stavik.1.gz; do
  [[ -f $f ]] || fail "not installed: $f"
done
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f /usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "the menu entry's icon $icon is not installed"
[[ $(sed -n 's/^Exec=//p' "$entry") == stavik ]] || fail "the menu entry does not start stavik"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
echo "menu entry, icon $icon, translations and manual page are installed"

say "apt purge stavik"
"${apt[@]}" purge stavik
trap - EXIT
left=()
while IFS= read -r path; do
  [[ -z $path || $path == /. ]] && continue
  if [[ -d $path && ! -L $path ]]; then
    # A folder may stay when another package owns it or it holds other files.
    if [[ -z $(ls -A "$path") ]] && ! dpkg-query -S "$path" >/dev/null 2>&1; then left+=("$path/"); fi
  elif [[ -e $path || -L $path ]]; then
    left+=("$path")
  fi
done <<<"$files"
((${#left[@]} == 0)) || fail "left after purge: ${left[*]}"
echo "no file of the package is left"

say "done in $((SECONDS - start)) s (dpkg-buildpackage $build_seconds s): $deb"
