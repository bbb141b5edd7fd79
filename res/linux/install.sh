#!/bin/sh
# Adds Quorvane to your desktop's menu, for you alone and without root, from
# the folder you unpacked it in: its menu entry, its icons, and what your
# software centre shows of it. Run it again after moving the folder.
#
#   ./install.sh               add them
#   ./install.sh --uninstall   remove exactly what it added
set -eu

here=$(cd "$(dirname "$0")" && pwd -P)
id=com.quorvane.Quorvane
sizes="16 24 32 48 64 128 256"
# Where the desktop looks for a user's own entries, icons and metadata.
data=${XDG_DATA_HOME:-}
case $data in
  /*) top=$data ;;
  *) data=${HOME:?"HOME is not set"}/.local/share
     top=$HOME ;;
esac
entry=$data/applications/$id.desktop
metainfo=$data/metainfo/$id.metainfo.xml

# Removes the folder $1 and those above it, up to $top, while they are empty:
# the folders that installing made.
prune() {
  folder=$1
  while [ "$folder" != "$top" ] && [ "$folder" != / ] && rmdir "$folder" 2>/dev/null; do
    folder=$(dirname "$folder")
  done
}

refresh() {
  if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database -q "$data/applications" 2>/dev/null || true
  fi
}

if [ "${1:-}" = "--uninstall" ]; then
  rm -f "$entry" "$metainfo"
  for size in $sizes; do
    rm -f "$data/icons/hicolor/${size}x$size/apps/$id.png"
    prune "$data/icons/hicolor/${size}x$size/apps"
  done
  # The desktop's cache of entries goes with the last entry.
  if [ -d "$data/applications" ]; then
    refresh
    if [ "$(ls -A "$data/applications")" = "mimeinfo.cache" ]; then
      rm -f "$data/applications/mimeinfo.cache"
    fi
  fi
  prune "$data/applications"
  prune "$data/metainfo"
  echo "Quorvane is no longer in your menu."
  exit 0
fi

case $here in
  *'
'*) echo "The folder's name holds a line break, which a menu entry cannot hold: $here" >&2
    exit 1 ;;
esac

# Exec= holds the launcher's path quoted, with " ` $ \ escaped inside the
# quotes, then every backslash doubled, as desktop entries require; Path=
# only the backslashes doubled. A "%" would have to be written "%%", which
# GLib's launchers (gio, GNOME) refuse, since they look for the program
# before they read it: a folder with one in its name is started through
# the shell, from Path=.
quoted=$(printf '%s' "$here/QuorvaneLauncher" | sed -e 's/[\\"`$]/\\&/g')
exec_value=$(printf '"%s"' "$quoted" | sed -e 's/\\/\\\\/g')
case $here in
  *%*) exec_value='sh -c "exec ./QuorvaneLauncher"' ;;
esac
path_value=$(printf '%s' "$here" | sed -e 's/\\/\\\\/g')

mkdir -p "$data/applications" "$data/metainfo"
cat > "$entry.new" <<ENTRY
[Desktop Entry]
Type=Application
Name=Quorvane
Comment=Start the game Quorvane
Exec=$exec_value
Path=$path_value
Icon=$id
Terminal=false
Categories=Game;
ENTRY
mv -f "$entry.new" "$entry"
cp "$here/desktop/$id.metainfo.xml" "$metainfo"
for size in $sizes; do
  mkdir -p "$data/icons/hicolor/${size}x$size/apps"
  cp "$here/desktop/icons/hicolor/${size}x$size/apps/$id.png" \
    "$data/icons/hicolor/${size}x$size/apps/$id.png"
done
refresh
echo "Quorvane is in your menu, started from $here."
echo "To take it out again: $here/install.sh --uninstall"
