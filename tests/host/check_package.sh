#!/usr/bin/env bash
# Checks the release package built by the package target: ruvodim-VERSION.zip with one top
# folder ruvodim (no version in its name, so a new version unpacks over the old one) holding
# exactly the program, the two launcher batch files, readme.txt, end_markers.png and
# LICENSE.txt; every text in code page 932 with CR LF after each line; the batch files and
# the program as built; the picture a PNG that the readme names; the readme naming this
# version in its title and its version history.
#
#   tests/host/check_package.sh [BUILD_DIR]   (default build/windows)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
top=ruvodim
zip=$build/ruvodim-$version.zip
[ -f "$zip" ] || { echo "package: $zip is missing: build the package target first" >&2; exit 1; }

failures=0
fail() {
  echo "FAIL package: $*"
  failures=$((failures + 1))
}

export LC_ALL=C
names=$(cmake -E tar tf "$zip" | grep -v "/$" | sort | tr '\n' ' ')
want="$top/LICENSE.txt $top/end_markers.png $top/readme.txt $top/ruvodim.exe $top/ruvodim_points.bat $top/ruvodim_range.bat "
[ "$names" = "$want" ] || fail "the zip holds: $names"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$zip")
folder=$unpacked/$top

# Every LF has a CR before it, no CR stands alone, and the last line ends too.
crlf_only() {
  local lf cr crlf
  lf=$(tr -cd '\n' < "$1" | wc -c)
  cr=$(tr -cd '\r' < "$1" | wc -c)
  crlf=$(grep -c $'\r$' "$1" || true)
  [ "$lf" -gt 0 ] && [ "$lf" -eq "$cr" ] && [ "$cr" -eq "$crlf" ] && [ "$(tail -c 1 "$1" | od -An -tx1)" = " 0a" ]
}

for name in readme.txt LICENSE.txt ruvodim_range.bat ruvodim_points.bat; do
  [ -f "$folder/$name" ] || continue
  crlf_only "$folder/$name" || fail "$name: not every line ends with CR LF"
  iconv -f CP932 -t UTF-8 "$folder/$name" > /dev/null 2>&1 || fail "$name: not code page 932"
done
for name in ruvodim_range.bat ruvodim_points.bat; do
  cmp -s "$folder/$name" "$root/package/$name" || fail "$name differs from package/$name"
done
cmp -s "$folder/ruvodim.exe" "$build/src/app/win32/ruvodim.exe" || fail "ruvodim.exe is not the one built"

readme=$(iconv -f CP932 -t UTF-8 "$folder/readme.txt" 2>/dev/null | tr -d '\r' || true)
[[ $(head -n 1 <<< "$readme") == *"バージョン $version" ]] || fail "the readme's title does not name version $version"
grep -q "^$version（" <<< "$readme" || fail "the readme's version history has no entry for $version"
grep -q '^MIT License' "$folder/LICENSE.txt" || fail "LICENSE.txt is not the MIT licence"

# The picture: a PNG (its signature, then the IHDR chunk with the width and height) of a
# size that can be read, named by the readme.
picture=$folder/end_markers.png
picture_size=""
if [ -f "$picture" ]; then
  [ "$(head -c 16 "$picture" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a0000000d49484452 ] ||
    fail "end_markers.png is not a PNG"
  read -r width height < <(od -An -tu4 --endian=big -j 16 -N 8 "$picture")
  [ "${width:-0}" -ge 400 ] && [ "${height:-0}" -ge 400 ] || fail "end_markers.png is ${width:-?} x ${height:-?} pixels"
  picture_size="$width x $height pixels, $(stat -c %s "$picture") bytes"
fi
grep -q 'end_markers\.png' <<< "$readme" || fail "the readme does not name end_markers.png"

if [ $failures -eq 0 ]; then
  echo "package: $zip holds the six files in $top/, texts in code page 932 with CR LF; end_markers.png: $picture_size"
fi
[ $failures -eq 0 ]
