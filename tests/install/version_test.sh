#!/usr/bin/env bash
# Every place that names the program's version names the one the build defines: the program's
# --version and about box, the Debian changelog's newest entry, the metainfo's newest release
# and the manual page.
#   version_test.sh VERSION SOURCE_DIR STAVIK
set -euo pipefail
version=$1
source=$2
stavik=$3
failed=0
expect() {  # expect WHERE ACTUAL
  if [[ $2 != "$version" ]]; then
    echo "$1 names version \"$2\", the build defines \"$version\""
    failed=1
  fi
}

expect "stavik --version" "$("$stavik" --version | sed -n 's/^stavik //p')"
expect "the about box" "$(printf 'click SButAbout\nprint LblVersion.Caption\n' |
  "$stavik" script | sed -n 's/^LblVersion.Caption=Version //p')"
# The newest entry is the first line: "stavik (UPSTREAM-REVISION) DISTRIBUTION; urgency=...".
expect "debian/changelog" "$(sed -n '1s/^stavik (\(.*\)-[^-]*) .*/\1/p' "$source/debian/changelog")"
expect "the metainfo" "$(grep -o -m1 '<release version="[^"]*"' \
  "$source/data/example.morvane.Stavik.metainfo.xml" | sed 's/.*="//; s/"$//')"
expect "the manual page" "$(sed -n 's/^\.TH STAVIK 1 "[^"]*" "Stavik \([^"]*\)".*/\1/p' \
  "$source/data/stavik.1")"
exit $failed
