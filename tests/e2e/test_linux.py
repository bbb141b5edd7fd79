"""End-to-end tests of the Linux launcher: the built programs, run for real."""

import argparse
import collections
import os
import shutil
import subprocess
import sys
import time
import unittest

from launcher_harness import (COMMAND_MISSING, TITLE_MISSING, DialogStandIn,
                              LauncherTestCase, Xvfb, find_built, read_record, run_detached,
                              values, xdotool)

Result = collections.namedtuple('Result', 'returncode stdout stderr')

BUILD = None  # set from the command line


def launcher(name='QuorvaneLauncher'):
    return find_built(BUILD, name)


GAME = None


def run(folder, program='QuorvaneLauncher', args=(), env=None, cwd=None):
    env = dict(env if env is not None else folder.env())
    env.pop('DISPLAY', None)
    env.pop('WAYLAND_DISPLAY', None)
    return Result(*run_detached([launcher(program), *args], cwd or folder.path, env))


class LinuxLauncherTest(LauncherTestCase):

    def test_starts_the_game_in_its_folder_and_exits_while_it_runs(self):
        folder = self.make_folder(game_binary=GAME)
        result = run(folder, env=folder.env(sleep_ms=3000))
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b'')
        self.assertTrue(folder.game_started(10))
        self.assertFalse(os.path.exists(folder.record + '.finished'),
                         'the launcher waited for the game')
        record = read_record(folder.record)
        self.assertEqual(values(record, 'arg'), ['.\\Quorvane'])
        self.assertEqual(values(record, 'cwd'), [os.path.realpath(folder.path)])

    def test_own_arguments_change_nothing(self):
        folder = self.make_folder(game_binary=GAME)
        result = run(folder, args=['--game', 'other', '"x y"', '.\\evil'])
        self.assertEqual(result.returncode, 0)
        self.assertTrue(folder.game_started(10))
        self.assertEqual(values(read_record(folder.record), 'arg'), ['.\\Quorvane'])

    def test_missing_texts_show_their_failure_and_start_nothing(self):
        cases = [('LauncherNoTitle', TITLE_MISSING),
                 ('LauncherNoCommand', 'Quorvane: ' + COMMAND_MISSING),
                 ('LauncherNoStrings', TITLE_MISSING)]
        for program, message in cases:
            with self.subTest(program):
                folder = self.make_folder(game_binary=GAME)
                result = run(folder, program)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr.decode(), message + '\n')
                self.assertFalse(folder.game_started())

    def test_a_missing_game_is_reported_with_error_2(self):
        folder = self.make_folder()
        result = run(folder)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(
            result.stderr.decode(),
            'Quorvane: Could not start ".\\Quorvane" from the folder "%s": '
            'The system cannot find the file specified. (error 2)\n'
            % os.path.realpath(folder.path))

    def test_the_failure_box_goes_to_the_desktop_dialog_tool(self):
        folder = self.make_folder()
        dialog = DialogStandIn(folder.path)
        env = folder.env(PATH=dialog.path(), DISPLAY=':99')
        result = Result(*run_detached([launcher('LauncherNoCommand')], folder.path, env))
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b'')
        self.assertEqual(dialog.arguments(), ['--error', '--title=Quorvane', '--text=' + COMMAND_MISSING,
                                '--no-markup'])


class DesktopBoxTest(LauncherTestCase):
    """The error box on a real desktop: zenity on a private Xvfb display."""

    def test_the_box_appears_with_its_caption_and_return_dismisses_it(self):
        self.assertIsNotNone(shutil.which('zenity'), 'zenity is not installed')
        display = Xvfb()
        self.addCleanup(display.stop)
        folder = self.make_folder()
        env = folder.env(DISPLAY=display.display)
        env.pop('WAYLAND_DISPLAY', None)
        process = subprocess.Popen([launcher('LauncherNoCommand')], cwd=folder.path, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        windows = []
        deadline = time.monotonic() + 30
        while not windows and time.monotonic() < deadline:
            time.sleep(0.2)
            windows = xdotool(display.display, 'search', '--onlyvisible', '--name',
                              '^Quorvane$').split()
        self.assertTrue(windows, 'no box appeared')
        self.assertIsNone(process.poll(), 'the launcher did not wait for the box')
        xdotool(display.display, 'windowfocus', windows[0])
        time.sleep(0.3)
        xdotool(display.display, 'key', 'Return')
        _, stderr = process.communicate(timeout=30)
        self.assertEqual(process.returncode, 0)
        # zenity may log to standard error; the launcher's own fallback must not.
        self.assertNotIn(b'Path to Executable', stderr)


class ValgrindTest(LauncherTestCase):
    """The launcher's normal and failure runs under memcheck: no error, no
    leak. The dynamically linked build, so that valgrind can follow the heap."""

    def test_normal_and_failure_runs_are_clean(self):
        cases = [('QuorvaneLauncherShared', True), ('QuorvaneLauncherShared', False),
                 ('LauncherNoCommand', True), ('LauncherNoTitle', True)]
        for program, game in cases:
            with self.subTest(program=program, game=game):
                folder = self.make_folder(game_binary=GAME if game else None)
                env = folder.env()
                env.pop('DISPLAY', None)
                code, _, stderr = run_detached(
                    ['valgrind', '--error-exitcode=99', '--leak-check=full',
                     '--errors-for-leak-kinds=definite,indirect,possible', launcher(program)],
                    folder.path, env)
                self.assertEqual(code, 0, stderr.decode())
                self.assertIn(b'ERROR SUMMARY: 0 errors', stderr)
                self.assertIn(b'All heap blocks were freed', stderr)
                if program == 'QuorvaneLauncherShared' and game:
                    self.assertTrue(folder.game_started(10))


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--build-dir', required=True)
    options, rest = parser.parse_known_args()
    BUILD = os.path.abspath(options.build_dir)
    GAME = os.path.join(BUILD, 'tests', 'StandInGame')
    unittest.main(argv=[sys.argv[0], '-v', *rest])
