#!/bin/sh
# Adds the game to your desktop's menu, for you alone and without root, from
# the folder you unpacked it in: its menu entry, its icons, and what your
# software centre shows of it. Run it again after moving the folder.
#
#   ./install.sh               add them
#   ./install.sh --uninstall   remove exactly what it added
#
# One menu entry stands for the game: the last folder installed from has it.
# Uninstalling from another folder leaves it alone.
set -eu

# The game, as the build writes it from the game file: its name as players
# read it (title), and as the menu entry's values hold it (name, comment and
# categories, escaped as desktop entries want).
id=com.quorvane.Quorvane
title=Quorvane
name=Quorvane
comment='Start the game Quorvane'
launcher=QuorvaneLauncher
categories='Game;'
sizes='16 24 32 48 64 128 256'

here=$(cd "$(dirname "$0")" && pwd -P)
# Where the desktop looks for a user's own entries, icons and metadata.
data=${XDG_DATA_HOME:-}
case $data in
  /*) top=$data ;;
  *) data=${HOME:?"HOME is not set"}/.local/share
     top=$HOME ;;
esac
entry=$data/applications/$id.desktop
metainfo=$data/metainfo/$id.metainfo.xml

# The folders an install may make, relative to $top, each after the one that
# holds it. The entry records those it made (X-Install-Made=), and the
# desktop's cache if it made that too; uninstalling removes those alone, the
# folders only while they are empty.
below=${data#"$top"}
below=${below#/}
folders=
if [ -n "$below" ]; then
  folders=".local .local/share"
  below=$below/
fi
for sub in applications metainfo icons icons/hicolor; do
  folders="$folders $below$sub"
done
for size in $sizes; do
  folders="$folders ${below}icons/hicolor/${size}x$size ${below}icons/hicolor/${size}x$size/apps"
done
cache=${below}applications/mimeinfo.cache

# Exec= holds the launcher's path quoted, with " ` $ \ escaped inside the
# quotes, then every backslash doubled, as desktop entries require; Path=
# only the backslashes doubled. A "%" would have to be written "%%", which
# GLib's launchers (gio, GNOME) refuse, since they look for the program
# before they read it: a folder with one in its name is started through
# the shell, from Path=.
quoted=$(printf '%s' "$here/$launcher" | sed -e 's/[\\"`$]/\\&/g')
exec_value=$(printf '"%s"' "$quoted" | sed -e 's/\\/\\\\/g')
case $here in
  *%*) exec_value="sh -c \"exec ./$launcher\"" ;;
esac
path_value=$(printf '%s' "$here" | sed -e 's/\\/\\\\/g')

# Reads the entry there is: owner is "yes" when its Path= is this folder,
# other is its Path= as written, made what it records as made by installing.
owner=
other=
made=
if [ -f "$entry" ]; then
  while IFS= read -r line; do
    case $line in
      "Path=$path_value") owner=yes ;;
      Path=*) other=${line#Path=} ;;
      X-Install-Made=*) made=${line#X-Install-Made=} ;;
    esac
  done < "$entry"
fi

recorded() {
  case ";$made;" in
    *";$1;"*) return 0 ;;
  esac
  return 1
}

refresh() {
  if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database -q "$data/applications" 2>/dev/null || true
  fi
}

if [ "${1:-}" = "--uninstall" ]; then
  if [ ! -f "$entry" ]; then
    printf '%s\n' "$title is not in your menu."
    exit 0
  fi
  if [ -z "$owner" ]; then
    printf '%s\n' "$title's menu entry starts the copy in $other, not this one: it is left as it is."
    exit 0
  fi
  rm -f "$entry" "$metainfo"
  for size in $sizes; do
    rm -f "$data/icons/hicolor/${size}x$size/apps/$id.png"
  done
  refresh
  # The desktop's cache of entries goes with the last entry, if an install
  # made it.
  if recorded "$cache" && [ "$(ls -A "$data/applications")" = "mimeinfo.cache" ]; then
    rm -f "$top/$cache"
  fi
  reversed=
  for folder in $folders; do
    reversed="$folder $reversed"
  done
  for folder in $reversed; do
    if recorded "$folder"; then
      rmdir "$top/$folder" 2>/dev/null || true
    fi
  done
  printf '%s\n' "$title is no longer in your menu."
  exit 0
fi

# A menu entry holds one line of UTF-8 text per key.
case $here in
  *'
'*) printf '%s\n' "The folder's name holds a line break, which a menu entry cannot hold: $here" >&2
    exit 1 ;;
esac
if command -v iconv >/dev/null 2>&1 &&
   ! printf '%s' "$here" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1; then
  printf '%s\n' "The folder's name is not UTF-8 text, which a menu entry must be: $here" >&2
  printf '%s\n' "Rename the folder, then run install.sh again." >&2
  exit 1
fi

# What this install makes is added to what the entry it replaces records.
for folder in $folders; do
  if [ ! -d "$top/$folder" ] && ! recorded "$folder"; then
    made=${made:+$made;}$folder
  fi
done
if [ ! -e "$top/$cache" ] && ! recorded "$cache"; then
  made=${made:+$made;}$cache
fi

mkdir -p "$data/applications" "$data/metainfo"
{
  cat <<ENTRY
[Desktop Entry]
Type=Application
Name=$name
Comment=$comment
Exec=$exec_value
Path=$path_value
Icon=$id
Terminal=false
Categories=$categories
ENTRY
  if [ -n "$made" ]; then
    echo "X-Install-Made=$made"
  fi
} > "$entry.new"
mv -f "$entry.new" "$entry"
cp "$here/desktop/$id.metainfo.xml" "$metainfo"
for size in $sizes; do
  mkdir -p "$data/icons/hicolor/${size}x$size/apps"
  cp "$here/desktop/icons/hicolor/${size}x$size/apps/$id.png" \
    "$data/icons/hicolor/${size}x$size/apps/$id.png"
done
refresh
printf '%s\n' "$title is in your menu, started from $here."
printf '%s\n' "To take it out again: $here/install.sh --uninstall"
