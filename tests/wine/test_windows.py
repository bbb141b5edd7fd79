"""End-to-end tests of the Windows launcher under Wine, and of what the built
executable carries: its resources and its imports."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
from launcher_harness import (COMMAND_MISSING, TITLE_MISSING, LauncherTestCase, find_built,
                              read_record, values)
from wine_session import DISMISS_KEYS, WineSession

BUILD = None
SESSION = None


def built(name):
    return find_built(BUILD, name)


def setUpModule():
    global SESSION
    SESSION = WineSession()


def tearDownModule():
    if SESSION is not None:
        SESSION.close()


class WineLauncherTest(LauncherTestCase):

    def folder_with(self, launcher='QuorvaneLauncher.exe', game=True):
        folder = self.make_folder(game_binary=built('StandInGame.exe') if game else None,
                                  game_name='Quorvane.exe')
        exe = os.path.join(folder.path, launcher)
        shutil.copy(built(launcher), exe)
        return folder, exe

    def test_starts_the_game_in_its_folder_and_exits_while_it_runs(self):
        folder, exe = self.folder_with()
        result = SESSION.run(exe, folder.path, env=folder.env(sleep_ms=5000))
        self.assertEqual(result.code, 0)
        self.assertEqual(result.texts, [])
        self.assertTrue(folder.game_started(30))
        self.assertFalse(os.path.exists(folder.record + '.finished'),
                         'the launcher waited for the game')
        record = read_record(folder.record)
        self.assertEqual(values(record, 'cmdline'), ['.\\Quorvane'])
        self.assertEqual(values(record, 'cwd'), [SESSION.windows_path(folder.path)])

    def test_own_arguments_change_nothing(self):
        folder, exe = self.folder_with()
        result = SESSION.run(exe, folder.path, args=['/game', 'other.exe', '"x y"'],
                             env=folder.env())
        self.assertEqual(result.code, 0)
        self.assertTrue(folder.game_started(30))
        self.assertEqual(values(read_record(folder.record), 'cmdline'), ['.\\Quorvane'])

    def test_missing_texts_show_one_box_however_it_is_dismissed(self):
        cases = [('LauncherNoTitle.exe', '', TITLE_MISSING),
                 ('LauncherNoCommand.exe', 'Quorvane', COMMAND_MISSING),
                 ('LauncherNoStrings.exe', '', TITLE_MISSING)]
        for launcher, caption, text in cases:
            for key in DISMISS_KEYS:
                with self.subTest(launcher=launcher, key=key):
                    folder, exe = self.folder_with(launcher)
                    result = SESSION.run(exe, folder.path, env=folder.env(), dismiss=key)
                    self.assertEqual(result.texts, [text])
                    self.assertEqual(result.captions, [caption])
                    self.assertEqual(result.code, 0)
                    self.assertFalse(folder.game_started())

    def test_a_missing_game_is_reported_with_error_2(self):
        folder, exe = self.folder_with(game=False)
        result = SESSION.run(exe, folder.path, env=folder.env())
        self.assertEqual(result.code, 0)
        self.assertEqual(result.captions, ['Quorvane'])
        self.assertEqual(len(result.texts), 1)
        prefix = 'Could not start ".\\Quorvane" from the folder "%s": ' % (
            SESSION.windows_path(folder.path))
        self.assertTrue(result.texts[0].startswith(prefix), result.texts[0])
        self.assertRegex(result.texts[0][len(prefix):], r'^[^\r\n]+[^\s] \(error 2\)$')


def wrestool(exe, *selector, raw=True):
    """A resource of `exe`: raw bytes, or for an icon group a whole .ico file."""
    return subprocess.run(['wrestool', '-x', *(['--raw'] if raw else []), *selector, exe],
                          capture_output=True, check=True).stdout


class ExecutableTest(unittest.TestCase):
    """What a Windows user receives: resources and imports of the program."""

    exe = None

    @classmethod
    def setUpClass(cls):
        cls.exe = built('QuorvaneLauncher.exe')

    def test_string_table_holds_the_game_command_and_title(self):
        block = wrestool(self.exe, '--type=6', '--name=1')  # ids 0 to 15
        strings, offset = [], 0
        while offset + 2 <= len(block):
            length = int.from_bytes(block[offset:offset + 2], 'little')
            strings.append(block[offset + 2:offset + 2 + 2 * length].decode('utf-16-le'))
            offset += 2 + 2 * length
        self.assertEqual(strings[3], '.\\Quorvane')
        self.assertEqual(strings[4], 'Quorvane')

    def test_version_is_1_0_0_2_in_fixed_and_string_parts(self):
        data = wrestool(self.exe, '--type=16')
        fixed = data.index((0xFEEF04BD).to_bytes(4, 'little'))
        words = [int.from_bytes(data[fixed + i:fixed + i + 4], 'little') for i in range(8, 24, 4)]
        self.assertEqual(words, [0x00010000, 0x00000002, 0x00010000, 0x00000002])
        text = data.decode('utf-16-le', 'replace')
        for key, value in [('FileVersion', '1.0.0.2'), ('ProductVersion', '1.0.0.2'),
                           ('ProductName', 'Quorvane'),
                           ('OriginalFilename', 'QuorvaneLauncher.exe')]:
            self.assertRegex(text, key + r'\x00+' + re.escape(value) + r'\x00')
        for key in ('FileDescription', 'CompanyName', 'LegalCopyright'):
            self.assertRegex(text, key + r'\x00+[^\x00]+\x00')

    def test_icon_group_102_holds_one_32_by_32_image_of_256_colours(self):
        with tempfile.NamedTemporaryFile(suffix='.ico') as icon:
            icon.write(wrestool(self.exe, '--type=14', '--name=102', raw=False))
            icon.flush()
            listing = subprocess.run(['icotool', '-l', icon.name], capture_output=True,
                                     text=True, check=True).stdout.split('\n')
        images = [line for line in listing if line.strip()]
        self.assertEqual(len(images), 1, listing)
        self.assertIn('--width=32 --height=32 --bit-depth=8', images[0])
        self.assertIn('--palette-size=256', images[0])

    def test_manifest_asks_for_invoker_rights_common_controls_6_and_dpi_awareness(self):
        manifest = wrestool(self.exe, '--type=24', '--name=1').decode()
        self.assertIn('level="asInvoker"', manifest)
        self.assertRegex(manifest, r'name="Microsoft.Windows.Common-Controls"\s+version="6.0.0.0"')
        self.assertIn('<dpiAware', manifest)
        self.assertIn('PerMonitorV2', manifest)
        for os_id in ('35138b9a-5d96-4fbd-8e2d-a2440225f93a',   # Windows 7
                      '4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38',   # Windows 8
                      '1f676c76-80e1-4239-95bb-83d0f6d0da78',   # Windows 8.1
                      '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a'):  # Windows 10 and 11
            self.assertIn(os_id, manifest)

    def test_imports_only_system_libraries_and_runs_as_a_gui_program(self):
        objdump = shutil.which('x86_64-w64-mingw32-objdump')
        self.assertIsNotNone(objdump)
        headers = subprocess.run([objdump, '-p', self.exe], capture_output=True, text=True,
                                 check=True).stdout
        dlls = {name.lower() for name in re.findall(r'DLL Name: (\S+)', headers)}
        self.assertTrue(dlls)
        self.assertLessEqual(dlls, {'kernel32.dll', 'user32.dll', 'msvcrt.dll'})
        self.assertRegex(headers, r'Subsystem\s+00000002')


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--build-dir', required=True)
    options, rest = parser.parse_known_args()
    BUILD = os.path.abspath(options.build_dir)
    unittest.main(argv=[sys.argv[0], '-v', *rest])
