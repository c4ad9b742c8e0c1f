#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the result as a desktop would see it: the
# layout, the desktop entry and metainfo validators, and the installed program answering from
# there in English, in German when the locale asks for it, and with a file beside it winning.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
id=example.morvane.Stavik

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/stavik share/stavik/stavik.itl share/stavik/de/stavik.itl \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/16x16/apps/$id.png \
    share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
    share/man/man1/stavik.1; do
  [[ -f $prefix/$f ]] || { echo "missing after install: $f"; exit 1; }
done
# The PNGs are real images of their size.
head -c 24 "$prefix/share/icons/hicolor/48x48/apps/$id.png" | od -An -tx1 | tr -d ' \n' |
  grep -q '^89504e470d0a1a0a.*0000003000000030$' || { echo "48x48 icon is no 48x48 PNG"; exit 1; }

desktop-file-validate "$prefix/share/applications/$id.desktop"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
else
  echo "appstreamcli is missing: metainfo not validated"
fi

stavik=$prefix/bin/stavik
"$stavik" --version | grep -qx 'stavik [0-9][0-9.]*'
"$stavik" --help | grep -q 'stavik script'

run() {  # run LOCALE: the installed program's answers, started from elsewhere
  (cd / && printf '%s\n' "$2" | env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" "$stavik" script)
}
expect() {  # expect WHAT EXPECTED ACTUAL
  if [[ $3 != "$2" ]]; then
    printf '%s: expected\n%s\ngot\n%s\n' "$1" "$2" "$3"
    exit 1
  fi
}
expect "default answers" "NLProbZ.DisplayText=0.15866
NLCritZ.DisplayText=1.64485
NLProbX.DisplayText=0.84915
NLCritX.DisplayText=11.0705" "$(run C.UTF-8 'print NLProbZ.DisplayText NLCritZ.DisplayText
tab 1
print NLProbX.DisplayText NLCritX.DisplayText')"

caption='print TabSheet2.Caption'
expect "English locale" "TabSheet2.Caption=Chi-Square" "$(run en_GB.UTF-8 "$caption")"
expect "German locale" "TabSheet2.Caption=Chi-Quadrat" "$(run de_DE.UTF-8 "$caption")"
cp "$prefix/share/stavik/stavik.itl" "$prefix/bin/stavik.itl"
expect "German locale, English file beside the program" "TabSheet2.Caption=Chi-Square" \
  "$(run de_DE.UTF-8 "$caption")"
rm "$prefix/bin/stavik.itl"

# Without any translation file the program refuses to start with its usual message.
rm -r "$prefix/share/stavik"
if out=$(echo 'print NLProbZ.DisplayText' | "$stavik" script 2>&1); then
  echo "started without a translation file"; exit 1
fi
grep -q 'the file "stavik.itl" is missing' <<<"$out"
echo "install test passed"
