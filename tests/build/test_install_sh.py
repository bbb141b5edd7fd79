#!/usr/bin/env python3
"""install.sh as a player runs it, from unpacked copies of the game's Linux
folder (laid out as the .tar.gz lays it out: install.sh, desktop/ with the
AppStream file and the icons, and a stand-in launcher), with a private HOME
in the system's temporary folder:

- installing adds a menu entry that desktop-file-validate passes and gio
  starts in the copy's folder, with the icons and the AppStream file;
  uninstalling takes out exactly what installing made, and leaves the
  folders that were there before, empty or not;
- with two copies, the last one installed has the entry; uninstalling the
  other one leaves the entry, icons and AppStream file as they are;
- a folder whose name is not UTF-8, or holds a line break, is refused with
  a message that names it, and nothing is made.

    python3 tests/build/test_install_sh.py
"""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

SOURCE = os.fsencode(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
ID = 'com.quorvane.Quorvane'
SIZES = (16, 24, 32, 48, 64, 128, 256)
ICONS = ['icons/hicolor/%dx%d/apps/%s.png' % (n, n, ID) for n in SIZES]
METAINFO = 'metainfo/%s.metainfo.xml' % ID
ENTRY = 'applications/%s.desktop' % ID

# The stand-in launcher records where it was started and as what.
STAND_IN = b'''#!/bin/sh
{ pwd -P; printf '%s\\n' "$0"; } > "$STAND_IN_RECORD.new"
mv "$STAND_IN_RECORD.new" "$STAND_IN_RECORD"
'''

# Folders of a player's data folder, relative to it, that some players have
# before they install anything.
STANDARD = ('applications', 'metainfo', 'icons', 'icons/hicolor',
            *['icons/hicolor/%dx%d/apps' % (n, n) for n in SIZES])


class InstallSh(unittest.TestCase):

    def fresh(self):
        """A new temporary folder with an empty HOME, for one case."""
        self.root = os.fsencode(tempfile.mkdtemp(prefix='quorvane-install-sh-'))
        self.addCleanup(shutil.rmtree, self.root, True)
        self.home = os.path.join(self.root, b'home')
        os.makedirs(self.home)
        self.data = os.path.join(self.home, b'.local', b'share')
        self.env = dict(os.environ, HOME=self.home,
                        XDG_CACHE_HOME=os.path.join(self.root, b'cache'))
        self.env.pop('XDG_DATA_HOME', None)

    def copy(self, name):
        """An unpacked copy of the game's folder, named `name` (bytes)."""
        made = tempfile.mkdtemp(dir=self.root)
        shutil.copy(os.path.join(SOURCE, b'res', b'linux', b'install.sh'), made)
        os.chmod(os.path.join(made, b'install.sh'), 0o755)
        shutil.copytree(os.path.join(SOURCE, b'res', b'icons'),
                        os.path.join(made, b'desktop', b'icons'))
        # The build fills in the template's values; any will do here.
        metainfo = read(os.path.join(SOURCE, b'res', b'linux', b'game.metainfo.xml.in'))
        with open(os.path.join(made, b'desktop', ID.encode() + b'.metainfo.xml'), 'wb') as f:
            f.write(re.sub(rb'@(\w+)@', rb'\1', metainfo))
        with open(os.path.join(made, b'QuorvaneLauncher'), 'wb') as f:
            f.write(STAND_IN)
        os.chmod(os.path.join(made, b'QuorvaneLauncher'), 0o755)
        folder = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(folder), exist_ok=True)
        os.rename(made, folder)
        return folder

    def run_install(self, folder, *args):
        return subprocess.run([os.path.join(folder, b'install.sh'), *args], env=self.env,
                              capture_output=True, timeout=60)

    def install(self, folder, *args):
        result = self.run_install(folder, *args)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result

    def tree(self, under=None):
        """Every file and folder under HOME (or `under`), folders ending in
        "/"."""
        under = under or self.home
        found = set()
        for top, folders, files in os.walk(under):
            for name in folders:
                found.add(os.path.relpath(os.path.join(top, name), under) + b'/')
            for name in files:
                found.add(os.path.relpath(os.path.join(top, name), under))
        return found

    def make_standard_folders(self, data, folders):
        for folder in folders:
            os.makedirs(os.path.join(data, folder.encode()), exist_ok=True)

    def assert_in_menu_from(self, folder, data=None):
        """The menu entry is valid and starts the launcher of `folder`; the
        icons and the AppStream file are that copy's."""
        data = data or self.data
        entry = os.path.join(data, ENTRY.encode())
        result = subprocess.run(['desktop-file-validate', entry], capture_output=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, b''))
        for path in (METAINFO, *ICONS):
            shipped = path[len('metainfo/'):] if path == METAINFO else path
            self.assertEqual(read(os.path.join(data, path.encode())),
                             read(os.path.join(folder, b'desktop', shipped.encode())), path)
        record = os.path.join(self.root, b'record')
        if os.path.exists(record):
            os.unlink(record)
        subprocess.run(['gio', 'launch', entry], check=True, timeout=60,
                       env=dict(self.env, STAND_IN_RECORD=record))
        # gio returns once it has started the launcher; the launcher's record
        # is the event that says it ran.
        deadline = time.monotonic() + 60
        while not os.path.exists(record) and time.monotonic() < deadline:
            time.sleep(0.05)
        cwd, argv0 = read(record).split(b'\n')[:2]
        self.assertEqual(cwd, folder)
        self.assertEqual(os.path.normpath(os.path.join(cwd, argv0)),
                         os.path.join(folder, b'QuorvaneLauncher'))

    def test_install_then_uninstall_leaves_the_menu_as_it_was(self):
        """Rows: the folder's name; the data folder (HOME's or
        XDG_DATA_HOME); the folders in it before, and files in them."""
        cases = [
            ('Quorvane', 'home', (), ()),
            ('Quor vane 100% Spiel \u00fc \u65e5\u672c $x', 'home', (), ()),
            ('Plain "q" `b` \\back; [a]*', 'home', (), ()),
            ('Quorvane', 'xdg', (), ()),
            ('Quorvane', 'home', STANDARD, ()),
            ('Quorvane', 'xdg', STANDARD, ()),
            ('Quorvane', 'home', ('applications',), ()),
            ('Quorvane', 'home', ('applications', 'icons/hicolor/48x48/apps'),
             ('applications/other.desktop', 'applications/mimeinfo.cache')),
            ('Quorvane', 'home', ('applications',), ('applications/mimeinfo.cache',)),
        ]
        for name, where, folders, files in cases:
            with self.subTest(name=name, where=where, folders=folders, files=files):
                self.fresh()
                data = self.data
                if where == 'xdg':
                    data = os.path.join(self.root, b'xdg data')
                    os.makedirs(data)
                    self.env['XDG_DATA_HOME'] = data
                self.make_standard_folders(data, folders)
                for path in files:
                    with open(os.path.join(data, path.encode()), 'w') as f:
                        f.write('[Desktop Entry]\nType=Application\nName=Other\nExec=true\n'
                                if path.endswith('.desktop') else '[MIME Cache]\n')
                before = self.tree(), self.tree(data)
                folder = self.copy(name.encode())
                self.install(folder)
                self.assert_in_menu_from(folder, data)
                self.install(folder, '--uninstall')
                self.assertEqual((self.tree(), self.tree(data)), before)
                # Again: nothing of it is left to remove.
                self.install(folder, '--uninstall')
                self.assertEqual((self.tree(), self.tree(data)), before)

    def test_two_copies_the_last_installed_keeps_the_menu(self):
        """Rows: what is run in which copy, in order; the copy whose entry
        is in the menu after it (None: none). Then the menu's own copy
        uninstalls, and nothing of either is left."""
        cases = [
            ([('A', 'install'), ('B', 'install'), ('A', 'uninstall')], 'B'),
            ([('A', 'install'), ('B', 'install'), ('B', 'uninstall')], None),
            ([('A', 'install'), ('B', 'uninstall')], 'A'),
            ([('A', 'install'), ('B', 'install'), ('A', 'install'), ('B', 'uninstall')], 'A'),
            ([('A', 'install'), ('B', 'install'), ('B', 'uninstall'), ('A', 'uninstall')], None),
        ]
        for steps, owner in cases:
            for standard in ((), STANDARD):
                with self.subTest(steps=steps, standard=standard):
                    self.fresh()
                    self.make_standard_folders(self.data, standard)
                    before = self.tree()
                    # A's path begins B's.
                    copies = {'A': self.copy(b'Quorvane'), 'B': self.copy(b'Quorvane 2')}
                    for copy, what in steps:
                        self.install(copies[copy], *(['--uninstall'] if what == 'uninstall'
                                                     else []))
                    if owner:
                        self.assert_in_menu_from(copies[owner])
                        self.install(copies[owner], '--uninstall')
                    self.assertEqual(self.tree(), before)

    def test_a_folder_name_a_menu_entry_cannot_hold_is_refused(self):
        """Names that are not UTF-8 (Latin-1, a stray byte, an overlong
        form, a character cut short, a surrogate) or hold a line break: the
        message names the folder, and nothing is made, in an empty HOME or
        beside another copy's entry."""
        names = [b'caf\xe9', b'Quorvane \xff', b'\xc0\xaf', b'Spiel \xe6\x97',
                 b'\xed\xa0\x80', b'line\nbreak']
        for name in names:
            for other in (False, True):
                with self.subTest(name=name, other=other):
                    self.fresh()
                    if other:
                        installed = self.copy(b'Quorvane')
                        self.install(installed)
                        entry_before = read(os.path.join(self.data, ENTRY.encode()))
                    before = self.tree()
                    folder = self.copy(name)
                    result = self.run_install(folder)
                    self.assertNotEqual(result.returncode, 0, result.stdout)
                    self.assertIn(folder, result.stderr)
                    self.assertEqual(self.tree(), before)
                    if other:
                        self.assertEqual(read(os.path.join(self.data, ENTRY.encode())),
                                         entry_before)
                        self.assert_in_menu_from(installed)


def read(path):
    with open(path, 'rb') as f:
        return f.read()


if __name__ == '__main__':
    unittest.main(verbosity=2)
