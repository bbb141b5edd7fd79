"""End-to-end tests of the Windows launcher under Wine, and of what the built
executable carries: its resources and its imports."""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest

from harness.launcher import (EXPECTED, LauncherTestCase, find_built, fill,
                              kernel_runs_32_bit_programs, naming_the_log, project_version,
                              read_record, read_translation, values)
from harness.resources import version_block, wrestool
from harness.wine import WineSession, as_traced, watcher_mark

BUILD = None
MACHINE = None  # the build's machine: x86_64 or i686
SESSION = None


def built(name):
    return find_built(BUILD, name)


def setUpModule():
    global SESSION
    SESSION = WineSession(BUILD)


def tearDownModule():
    if SESSION is not None:
        SESSION.close()


class WineLauncherTest(LauncherTestCase):
    """Normal runs; the failures are rows of tests/e2e/test_bad_inputs.py."""

    def folder_with(self, launcher='QuorvaneLauncher.exe'):
        folder = self.make_folder(game_binary=built('StandInGame.exe'), game_name='Quorvane.exe')
        exe = os.path.join(folder.path, launcher)
        shutil.copy(built(launcher), exe)
        return folder, exe

    def test_starts_the_game_in_its_folder_and_exits_while_it_runs(self):
        folder, exe = self.folder_with()
        env = folder.env(gate=True)
        env['STAND_IN_GATE'] = SESSION.windows_path(folder.gate.path)
        result = SESSION.run(exe, folder.path, env=env)
        self.assertEqual(result.code, 0)
        self.assertEqual(result.texts, [])
        # The game waits at its gate until released, so it is still running.
        # Under Wine it cannot be waited for from here: bounded polls instead.
        self.assertTrue(folder.game_started(30), 'the game did not start')
        self.assertFalse(os.path.exists(folder.record + '.finished'),
                         'the launcher waited for the game')
        folder.gate.release()
        self.assertTrue(wait_for_file(folder.record + '.finished'), 'the game did not end')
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


    def test_a_full_log_is_moved_aside_before_the_next_entry(self):
        folder = self.make_folder()
        exe = os.path.join(folder.path, 'QuorvaneLauncher.exe')
        shutil.copy(built('QuorvaneLauncher.exe'), exe)
        SESSION.forget_logs()
        log = os.path.join(SESSION.local_app_data(), 'Quorvane', 'launcher.log')
        os.makedirs(os.path.dirname(log), exist_ok=True)
        full = b'an earlier entry\r\n' * (256 * 1024 // 18)
        with open(log, 'wb') as f:
            f.write(full)
        result = SESSION.run(exe, folder.path, env=folder.env())
        self.assertEqual((result.code, len(result.texts)), (0, 1))
        with open(log + '.1', 'rb') as f:
            self.assertEqual(f.read(), full)
        with open(log, encoding='utf-8') as f:
            entry = f.read()
        self.assertEqual(entry.count('\nFailure: Quorvane: Could not start'), 1, entry)
        self.assertTrue(entry.endswith('\n\n'), entry)


class WineWatcherTest(LauncherTestCase):
    """A game that ends as it starts is told of by the launcher's watcher, a
    second copy of the program that the launcher leaves behind. Each run
    goes on until the launcher, its watcher and the game have all ended."""

    def run_game(self, game='StandInGame.exe', extra_files=(), **env):
        folder = self.make_folder(game_binary=built(game), game_name='Quorvane.exe')
        exe = os.path.join(folder.path, 'QuorvaneLauncher.exe')
        shutil.copy(built('QuorvaneLauncher.exe'), exe)
        for path in extra_files:
            shutil.copy(path, folder.path)
        result = SESSION.run(exe, folder.path, env=folder.env(**env),
                             until_gone='STAND_IN_RECORD=' + folder.record)
        self.assertEqual(result.code, 0)
        return result

    def assertTold(self, result, how, reason):
        """One box under the title, and the same English line in the debug
        output and in the support log, in the prefix's %LOCALAPPDATA%\\
        Quorvane\\, which the box names last."""
        text = fill(EXPECTED['EarlyEnd'], command='.\\Quorvane', how=how, reason=reason)
        log = os.path.join(SESSION.local_app_data(), 'Quorvane', 'launcher.log')
        self.assertEqual(result.texts,
                         as_traced([naming_the_log(text, SESSION.windows_name(log))],
                                   result.texts))
        self.assertEqual(result.captions, ['Quorvane'])
        self.assertIn('Quorvane: ' + text, result.log_lines)
        with open(log, encoding='utf-8') as f:
            last = f.read().rstrip('\n').rsplit('\n\n', 1)[-1].split('\n')
        self.assertEqual(last[4], 'Failure: Quorvane: ' + text)
        self.assertRegex(last[1], r'^System: Wine \d')

    def test_a_missing_dll_of_the_studios_is_named(self):
        result = self.run_game('StandInGameWith_quorvane_engine.exe')
        self.assertTold(result, '0xC0000135 STATUS_DLL_NOT_FOUND',
                        fill(EXPECTED['EarlyEndLibrary'], library='quorvane_engine.dll'))

    def test_a_missing_visual_cpp_runtime_is_named_with_what_to_install(self):
        overrides = SESSION.env['WINEDLLOVERRIDES'] + ';vcruntime140='
        result = self.run_game('StandInGameWith_vcruntime140.exe', WINEDLLOVERRIDES=overrides)
        architecture = 'x86' if MACHINE == 'i686' else 'x64'
        self.assertTold(result, '0xC0000135 STATUS_DLL_NOT_FOUND',
                        fill(EXPECTED['EarlyEndLibrary'], library='vcruntime140.dll') +
                        fill(EXPECTED['EarlyEndInstallRuntime'],
                             runtime='Microsoft Visual C++ Redistributable (%s)' % architecture))

    def test_a_missing_media_foundation_names_the_media_feature_pack(self):
        # As on Windows' N editions, which leave Media Foundation out.
        overrides = SESSION.env['WINEDLLOVERRIDES'] + ';mfplat='
        result = self.run_game('StandInGameWith_mfplat.exe', WINEDLLOVERRIDES=overrides)
        self.assertTold(result, '0xC0000135 STATUS_DLL_NOT_FOUND',
                        fill(EXPECTED['EarlyEndLibrary'], library='mfplat.dll') +
                        fill(EXPECTED['EarlyEndInstallRuntime'],
                             runtime=EXPECTED['MediaFeaturePack']))

    def test_a_missing_universal_c_runtime_is_named_with_what_to_install(self):
        # Windows 7 to 8.1 without the Universal C Runtime map none of the C
        # runtime's API sets. Wine maps the real ones whatever its overrides
        # say, so the stand-in imports an API set of that runtime's family
        # that no loader maps.
        dll = 'api-ms-win-crt-quorvane-l1-1-0.dll'
        result = self.run_game('StandInGameWith_api_ms_win_crt_quorvane_l1_1_0.exe')
        architecture = 'x86' if MACHINE == 'i686' else 'x64'
        self.assertTold(result, '0xC0000135 STATUS_DLL_NOT_FOUND',
                        fill(EXPECTED['EarlyEndLibrary'], library=dll) +
                        fill(EXPECTED['EarlyEndInstallRuntime'],
                             runtime='Microsoft Visual C++ Redistributable (%s)' % architecture))

    def test_a_dll_for_the_other_machine_beside_the_game_is_named(self):
        dll = os.path.join(BUILD, 'tests', 'other-machine', 'quorvane_engine.dll')
        if not os.path.exists(dll):
            self.skipTest('no MinGW-w64 compiler for the other machine')
        result = self.run_game('StandInGameWith_quorvane_engine.exe', extra_files=[dll])
        machines = ['32-bit x86', '64-bit x86']
        if MACHINE == 'i686':
            machines.reverse()
        # Wine passes over such a DLL, so the game ends as if it were missing;
        # Windows stops at it (STATUS_INVALID_IMAGE_FORMAT). Either way the
        # DLL is named.
        self.assertEqual(len(result.texts), 1, result.texts)
        self.assertIn(fill(EXPECTED['EarlyEndWrongMachine'], library='quorvane_engine.dll',
                           machine=machines[0], game_machine=machines[1]), result.texts[0])

    def test_a_game_of_the_other_machine_has_its_dlls_looked_for_as_its_loader_does(self):
        # A 32-bit game beside the 64-bit launcher, or the reverse, whose
        # loader looks in its own system folder, the Windows folder and the
        # PATH, and passes over a DLL built for the launcher's machine.
        other = os.path.join(BUILD, 'tests', 'other-machine')
        game = os.path.join(other, 'StandInGameWith_vccorlib140.exe')
        if not os.path.exists(game):
            self.skipTest('no MinGW-w64 compiler for the other machine')
        if MACHINE != 'i686' and not (os.access('/usr/lib/wine/wine', os.X_OK) and
                                      kernel_runs_32_bit_programs()):
            self.skipTest('Wine runs no 32-bit game here (no wine32, or a kernel without '
                          '32-bit programs)')
        launchers = os.path.join(BUILD, 'tests', 'own-machine-runtime', 'vccorlib140.dll')
        games = os.path.join(other, 'runtime', 'vccorlib140.dll')
        windows = os.path.join(SESSION.env['WINEPREFIX'], 'drive_c', 'windows')
        systems = ['system32', 'syswow64']  # the launcher's system folder, then the game's
        if MACHINE == 'i686':
            systems.reverse()
        on_path = tempfile.mkdtemp(prefix='quorvane-path-')
        self.addCleanup(shutil.rmtree, on_path)
        path = {'WINEPATH': SESSION.windows_path(on_path)}
        # Where the game finds its DLL, it ends with the loader's code
        # itself, so that the watcher looks: it must find the DLL too.
        found = dict(STAND_IN_EXIT=str(0xC0000135 - 2**32))
        named = (fill(EXPECTED['EarlyEndLibrary'], library='vccorlib140.dll') +
                 fill(EXPECTED['EarlyEndInstallRuntime'],
                      runtime='Microsoft Visual C++ Redistributable (%s)' %
                      ('x64' if MACHINE == 'i686' else 'x86')))
        unnamed = read_translation('en')['REASON_DLL_NOT_FOUND']
        for row, dll, where, env, reason in [
                ("the launcher's machine's DLL on the PATH", launchers, on_path, path, named),
                ("the game's machine's DLL on the PATH", games, on_path, dict(path, **found),
                 unnamed),
                ("the launcher's machine's DLL in the launcher's system folder", launchers,
                 os.path.join(windows, systems[0]), {}, named),
                ("the game's machine's DLL in the game's system folder", games,
                 os.path.join(windows, systems[1]), found, unnamed)]:
            with self.subTest(row):
                copy = os.path.join(where, 'vccorlib140.dll')
                shutil.copy(dll, copy)
                try:
                    result = self.run_game(game, **env)
                finally:
                    os.unlink(copy)
                self.assertTold(result, '0xC0000135 STATUS_DLL_NOT_FOUND', reason)

    def test_a_crash_and_a_missing_instruction_are_told_with_their_codes(self):
        for crash, how, reason in [
                ('null', '0xC0000005 STATUS_ACCESS_VIOLATION', EXPECTED['EarlyEndCrash']),
                ('div0', '0xC0000094 STATUS_INTEGER_DIVIDE_BY_ZERO', EXPECTED['EarlyEndCrash']),
                ('hlt', '0xC0000096 STATUS_PRIVILEGED_INSTRUCTION', EXPECTED['EarlyEndCrash']),
                ('ud2', '0xC000001D STATUS_ILLEGAL_INSTRUCTION', EXPECTED['EarlyEndProcessor'])]:
            with self.subTest(crash):
                self.assertTold(self.run_game(STAND_IN_CRASH=crash), how, reason)

    def test_a_dll_whose_start_fails_is_told_as_a_crash_with_its_code(self):
        dll = os.path.join(BUILD, 'tests', 'failing-start', 'quorvane_engine.dll')
        result = self.run_game('StandInGameWith_quorvane_engine.exe', extra_files=[dll])
        self.assertTold(result, '0xC0000142 STATUS_DLL_INIT_FAILED', EXPECTED['EarlyEndCrash'])

    def test_a_game_that_ends_with_1_or_runs_gets_no_box(self):
        result = self.run_game(STAND_IN_EXIT='1')
        self.assertEqual(result.texts, [])
        self.assertIn('Quorvane: ' + fill(EXPECTED['EarlyEndNoBox'], command='.\\Quorvane',
                                          how='exit code 1'), result.log_lines)
        result = self.run_game()
        self.assertEqual(result.texts, [])
        self.assertEqual(result.log_lines, [])

    def test_the_launcher_ends_while_its_game_runs_and_the_watcher_stays(self):
        folder = self.make_folder(game_binary=built('StandInGame.exe'), game_name='Quorvane.exe')
        exe = os.path.join(folder.path, 'QuorvaneLauncher.exe')
        shutil.copy(built('QuorvaneLauncher.exe'), exe)
        env = folder.env(gate=True, STAND_IN_CRASH='null')
        env['STAND_IN_GATE'] = SESSION.windows_path(folder.gate.path)

        def launcher_ended():
            # The game waits at its gate: the launcher did not wait for it.
            # Let go, it crashes, and the watcher, still there, tells of it.
            self.assertTrue(folder.game_started(30), 'the game did not start')
            self.assertFalse(os.path.exists(folder.record + '.finished'))
            folder.gate.release()

        result = SESSION.run(exe, folder.path, env=env, on_exit=launcher_ended,
                             until_gone='STAND_IN_RECORD=' + folder.record)
        self.assertEqual(result.code, 0)
        self.assertTold(result, '0xC0000005 STATUS_ACCESS_VIOLATION', EXPECTED['EarlyEndCrash'])

    def test_a_watcher_mark_without_a_process_handle_starts_the_game_as_the_launcher(self):
        for handle in ('4', '0', 'FFFFFFFFFFFFFFFF', 'zz', ''):
            with self.subTest(handle):
                folder = self.make_folder(game_binary=built('StandInGame.exe'),
                                          game_name='Quorvane.exe')
                exe = os.path.join(folder.path, 'QuorvaneLauncher.exe')
                shutil.copy(built('QuorvaneLauncher.exe'), exe)
                result = SESSION.run(exe, folder.path, args=[watcher_mark() + handle],
                                     env=folder.env(),
                                     until_gone='STAND_IN_RECORD=' + folder.record)
                self.assertEqual((result.code, result.texts), (0, []))
                self.assertTrue(folder.game_started(30), 'the game did not start')


class WineWatcherStartTest(unittest.TestCase):
    """A watcher that cannot be started: the game runs without it, and only
    a debugger hears why."""

    def test_a_watcher_that_cannot_be_started_says_why_on_the_debug_output(self):
        folder = os.path.dirname(built('WatcherStartProbe.exe'))
        result = SESSION.run(built('WatcherStartProbe.exe'), folder)
        self.assertEqual((result.code, result.texts), (0, []))
        self.assertEqual(len(result.log_lines), 1, result.log_lines)
        self.assertRegex(result.log_lines[0],
                         r'^The game runs without its watcher, which could not be started: '
                         r'DuplicateHandle failed: .+ \(error 6\)$')


def wait_for_file(path, safety_seconds=30):
    deadline = time.monotonic() + safety_seconds
    while not os.path.exists(path):
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


class ExecutableTest(unittest.TestCase):
    """What a Windows user receives: resources and imports of the program."""

    exe = None

    @classmethod
    def setUpClass(cls):
        cls.exe = built('QuorvaneLauncher.exe')

    def test_version_is_the_projects_in_fixed_and_string_parts(self):
        version = project_version(BUILD)
        numbers = [int(n) for n in version.split('.')]
        self.assertEqual(len(numbers), 4)
        self.assertEqual(version_block(self.exe), (numbers, numbers))
        text = wrestool(self.exe, '--type=16').decode('utf-16-le', 'replace')
        for key, value in [('FileVersion', version), ('ProductVersion', version),
                           ('ProductName', 'Quorvane'),
                           ('OriginalFilename', 'QuorvaneLauncher.exe')]:
            self.assertRegex(text, key + r'\x00+' + re.escape(value) + r'\x00')
        for key in ('FileDescription', 'CompanyName', 'LegalCopyright'):
            self.assertRegex(text, key + r'\x00+[^\x00]+\x00')

    def test_icon_group_102_holds_every_size_with_alpha_and_the_large_ones_as_png(self):
        group = wrestool(self.exe, '--type=14', '--name=102')
        count = struct.unpack_from('<H', group, 4)[0]
        entries = [struct.unpack_from('<BBBBHHIH', group, 6 + 14 * i) for i in range(count)]
        sizes = [width or 256 for width, *_ in entries]
        self.assertEqual(sizes, [16, 20, 24, 32, 40, 48, 64, 256])
        for width, height, colours, _, planes, bits, _, number in entries:
            image = wrestool(self.exe, '--type=3', '--name=%d' % number)
            with self.subTest(width or 256):
                self.assertEqual(bits, 32)
                if (width or 256) >= 48:
                    # With its width and its colours with alpha (RGBA).
                    self.assertEqual(image[:8], b'\x89PNG\r\n\x1a\n')
                    self.assertEqual(struct.unpack_from('>4sIIBB', image, 12),
                                     (b'IHDR', width or 256, width or 256, 8, 6))
                else:
                    # A DIB of twice the height: the colours, then the mask.
                    self.assertEqual(struct.unpack_from('<IiiHH', image),
                                     (40, width, 2 * width, 1, 32))

    def test_manifest_asks_for_invoker_rights_utf8_common_controls_6_and_dpi_awareness(self):
        manifest = wrestool(self.exe, '--type=24', '--name=1').decode()
        self.assertIn('version="%s"' % project_version(BUILD), manifest)
        self.assertRegex(manifest, r'<activeCodePage[^>]*>UTF-8</activeCodePage>')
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
        # The program of the build's own machine: 32-bit (i686) or 64-bit.
        self.assertIn('file format pei-%s' % ('i386' if MACHINE == 'i686' else 'x86-64'),
                      subprocess.run([objdump, '-f', self.exe], capture_output=True, text=True,
                                     check=True).stdout)
        dlls = {name.lower() for name in re.findall(r'DLL Name: (\S+)', headers)}
        self.assertTrue(dlls)
        self.assertLessEqual(dlls, {'kernel32.dll', 'user32.dll', 'msvcrt.dll'})
        self.assertRegex(headers, r'Subsystem\s+00000002')


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--build-dir', required=True)
    parser.add_argument('--machine', default='x86_64')
    options, rest = parser.parse_known_args()
    BUILD = os.path.abspath(options.build_dir)
    MACHINE = options.machine
    unittest.main(argv=[sys.argv[0], '-v', *rest])
