#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs of it: the
# programs and the game links, valid menu entries whose commands are installed, the
# icons, and the record file types the entries claim.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in kvgame kvcard; do
  [ -x "$prefix/bin/$program" ] && [ ! -L "$prefix/bin/$program" ] || fail "no program $program"
done
for link in kvigo kvsyogi kvchess; do
  [ "$(readlink "$prefix/bin/$link")" = kvgame ] || fail "$link is no link to kvgame"
done

for entry in kvigo kvsyogi kvchess; do
  file="$prefix/share/applications/$entry.desktop"
  [ -f "$file" ] || fail "no menu entry $entry"
  desktop-file-validate "$file" || fail "$entry.desktop does not validate"
  command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$file")
  [ -x "$prefix/bin/$command" ] || fail "$entry.desktop starts $command, which is not installed"
  icon=$(sed -n 's/^Icon=//p' "$file")
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
  for size in 16 32 48 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no $size px icon"
  done
done

# Every file type an entry claims is known: the system's SGF type or one of ours.
types="$prefix/share/mime/packages/kvgame.xml"
[ -f "$types" ] || fail "no file types"
for type in $(sed -n 's/^MimeType=//p' "$prefix"/share/applications/*.desktop | tr ';' ' '); do
  [ "$type" = application/x-go-sgf ] && continue
  grep -q "type=\"$type\"" "$types" || fail "$type is claimed but not defined"
done
for glob in '*.kif' '*.kifu' '*.ki2' '*.csa'; do
  grep -qF "pattern=\"$glob\"" "$types" || fail "no file type for $glob"
done
if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime"
  grep -q 'application/x-shogi-kif:\*\.kif$' "$prefix/share/mime/globs" || fail "*.kif not typed"
fi
echo "check_install: ok"
