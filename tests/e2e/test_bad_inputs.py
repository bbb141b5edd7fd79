"""Bad inputs, end to end: each row of the table is run for real, on Linux
with the native launchers or on Windows under Wine, and must end as the row
says: a clear box (or message), no crash, exit code 0, at most one box, and
nothing started that should not be.

    test_bad_inputs.py --platform linux --build-dir build/host
    test_bad_inputs.py --platform wine --build-dir build/windows-x64
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'wine'))
from wine_session import CLICK_OK, WineSession
from launcher_harness import (COMMAND_MISSING, DialogStandIn, LauncherTestCase, find_built,
                              read_record, run_detached, values)

PLATFORM = None
BUILD = None
SESSION = None  # the Wine session

GAME = '.\\Quorvane'


def start_failure(command, code):
    """A pattern for the start-failure text; the folder is filled in later."""
    return ('Could not start "%s" from the folder "{folder}": [^\\r\\n]*[^\\s] \\(error %s\\)'
            % (re.escape(command), code))


class Row:
    """One bad input and what must come of it.

    game: 'present', 'missing', 'directory', 'no-exec', 'not-program' or
      'subfolder' (in "My Game"), the state of the game beside the launcher.
    started: the game's arguments (Linux) and command line (Windows), or None
      when nothing may start.
    box: (caption, text pattern) of the one box that must appear, or None.
    """

    def __init__(self, name, launcher='QuorvaneLauncher', game='present', args=None,
                 cmdline=None, box=None, platforms=('linux', 'wine'), **how):
        self.name = name
        self.launcher = launcher
        self.game = game
        self.args = args
        self.cmdline = cmdline
        self.box = box
        self.platforms = platforms
        self.how = how  # other_folder, no_display, closed_output, ignored_signals


ROWS = [
    Row('text of 254 bytes', 'LauncherLong254', args=[GAME, 'a' * 243],
        cmdline=GAME + ' ' + 'a' * 243),
    Row('text of 255 bytes is cut to 254', 'LauncherLong255', args=[GAME, 'b' * 243],
        cmdline=GAME + ' ' + 'b' * 243),
    Row('text of 1000 bytes is cut to 254', 'LauncherLong1000', args=[GAME, 'c' * 243],
        cmdline=GAME + ' ' + 'c' * 243),
    Row('title of 1000 bytes is cut to 254', 'LauncherLongTitle',
        box=('T' * 254, re.escape(COMMAND_MISSING))),
    Row('text with an inner NUL ends there', 'LauncherInnerNul', args=[GAME], cmdline=GAME),
    Row('texts of one blank count as present', 'LauncherOneBlank', game='present',
        box=(' ', start_failure(' ', 2))),
    Row('bytes above 127 reach the game', 'LauncherHighBytes', args=[GAME, '\xe9t\xe9'],
        cmdline=GAME + ' \xe9t\xe9'),
    Row('bytes above 127 reach the box', 'LauncherHighBytes', game='missing',
        box=('Quorvane \xe9', start_failure(GAME + ' \xe9t\xe9', 2))),
    Row('game path with blanks and quotes, and arguments', 'LauncherBlanksQuotes',
        game='subfolder', args=['.\\My Game\\Quorvane', '-x', 'two words', 'a"b'],
        cmdline='".\\My Game\\Quorvane" -x "two words" a\\"b'),
    Row('game missing', game='missing', box=('Quorvane', start_failure(GAME, 2))),
    # Wine reports a folder in the game's place as not found; Linux as access denied.
    Row('game is a directory', game='directory',
        box=('Quorvane', {'linux': start_failure(GAME, 5), 'wine': start_failure(GAME, 2)})),
    Row('game without the execute bit', game='no-exec', platforms=('linux',),
        box=('Quorvane', start_failure(GAME, 5))),
    Row('game is not a program', game='not-program',
        box=('Quorvane', start_failure(GAME, 193))),
    Row('launcher started from another folder', other_folder=True, args=[GAME], cmdline=GAME),
    Row('no display and no dialog tool', game='missing', no_display=True,
        box=None, stderr='Quorvane: ' + start_failure(GAME, 2) + '\n',
        platforms=('linux',)),
    Row('no display: the box cannot be shown', game='missing', no_display=True,
        platforms=('wine',)),
    Row('standard output and error closed, game starts', closed_output=True, args=[GAME],
        cmdline=GAME),
    Row('standard output and error closed, failure', game='missing', closed_output=True,
        no_display=True, platforms=('linux',)),
    Row('started with SIGPIPE and SIGCHLD ignored', ignored_signals=True, args=[GAME],
        platforms=('linux',)),
]


class Outcome:
    def __init__(self, code, boxes, stderr=b''):
        self.code = code
        self.boxes = boxes  # [(caption, text)]
        self.stderr = stderr


def place_game(row, folder_path, game_binary, suffix):
    name = 'Quorvane' + suffix
    target = os.path.join(folder_path, name)
    if row.game == 'present':
        shutil.copy(game_binary, target)
    elif row.game == 'subfolder':
        os.mkdir(os.path.join(folder_path, 'My Game'))
        target = os.path.join(folder_path, 'My Game', name)
        shutil.copy(game_binary, target)
    elif row.game == 'directory':
        os.mkdir(target)
    elif row.game == 'no-exec':
        shutil.copy(game_binary, target)
        os.chmod(target, 0o644)
        return
    elif row.game == 'not-program':
        with open(target, 'w') as f:
            f.write('this is not a program\n')
    if os.path.isfile(target):
        os.chmod(target, 0o755)


def launcher_path(name):
    return find_built(BUILD, name)


def run_linux(row, folder):
    dialog = DialogStandIn(folder.path)
    env = folder.env(PATH=dialog.path(), DISPLAY=':99')
    env.pop('WAYLAND_DISPLAY', None)
    if row.how.get('no_display'):
        env.pop('DISPLAY')
        env['PATH'] = os.environ.get('PATH', '')
        if shutil.which('zenity') or shutil.which('kdialog') or shutil.which('xmessage'):
            env['PATH'] = '/nonexistent'

    launcher = os.path.join(folder.path, 'QuorvaneLauncher')
    if row.how.get('other_folder'):
        os.mkdir(os.path.join(folder.path, 'bin'))
        launcher = os.path.join(folder.path, 'bin', 'QuorvaneLauncher')
    shutil.copy(launcher_path(row.launcher), launcher)

    command = [launcher]
    if row.how.get('closed_output'):
        command = ['/bin/sh', '-c', 'exec "$0" >&- 2>&-', launcher]
    preexec = None
    if row.how.get('ignored_signals'):
        def preexec():
            signal.signal(signal.SIGPIPE, signal.SIG_IGN)
            signal.signal(signal.SIGCHLD, signal.SIG_IGN)
    code, _, stderr = run_detached(command, folder.path, env, preexec_fn=preexec)
    return Outcome(code, dialog.boxes(), stderr)


def run_wine(row, folder):
    exe = os.path.join(folder.path, row.launcher + '.exe')
    if row.how.get('other_folder'):
        os.mkdir(os.path.join(folder.path, 'bin'))
        exe = os.path.join(folder.path, 'bin', row.launcher + '.exe')
    shutil.copy(launcher_path(row.launcher + '.exe'), exe)
    env = folder.env()
    if row.how.get('no_display'):
        env['DISPLAY'] = ''
    # Keys sent to the box with a non-ASCII caption do not always arrive under
    # Wine on a bare X server; the OK button always answers a click.
    result = SESSION.run(exe, folder.path, env=env, dismiss=CLICK_OK,
                         closed_output=bool(row.how.get('closed_output')))
    return Outcome(result.code, list(zip(result.captions, result.texts)) or
                   [(None, text) for text in result.texts],
                   ('captions %r, trace:\n%s' % (result.captions, result.trace)).encode())


class BadInputTest(LauncherTestCase):

    def check(self, row):
        game_binary = launcher_path('StandInGame' + ('.exe' if PLATFORM == 'wine' else ''))
        folder = self.make_folder()
        place_game(row, folder.path, game_binary, '.exe' if PLATFORM == 'wine' else '')
        outcome = (run_wine if PLATFORM == 'wine' else run_linux)(row, folder)

        self.assertEqual(outcome.code, 0, outcome.stderr)
        if row.box is None:
            self.assertEqual(outcome.boxes, [])
        else:
            caption, pattern = row.box
            if isinstance(pattern, dict):
                pattern = pattern[PLATFORM]
            where = (SESSION.windows_path(folder.path) if PLATFORM == 'wine'
                     else os.path.realpath(folder.path))
            pattern = pattern.replace('{folder}', re.escape(where))
            self.assertEqual(len(outcome.boxes), 1, outcome.boxes)
            self.assertEqual(outcome.boxes[0][0], caption)
            self.assertRegex(outcome.boxes[0][1], '^' + pattern + '$')
        if 'stderr' in row.how:
            pattern = row.how['stderr'].replace(
                '{folder}', re.escape(os.path.realpath(folder.path)))
            self.assertRegex(outcome.stderr.decode('latin-1'), '^' + pattern + '$')

        expected = row.cmdline if PLATFORM == 'wine' else row.args
        if row.args is None and row.cmdline is None:
            self.assertFalse(folder.game_started(), 'a game started')
            return
        self.assertTrue(folder.game_started(30), 'the game did not start')
        record = read_record(folder.record)
        if PLATFORM == 'wine':
            self.assertEqual(values(record, 'cmdline'), [expected])
            self.assertEqual(values(record, 'cwd'), [SESSION.windows_path(folder.path)])
        else:
            self.assertEqual(values(record, 'arg'), expected)
            self.assertEqual(values(record, 'cwd'), [os.path.realpath(folder.path)])
            ignored = int(values(record, 'sigign')[0], 16)
            for number in (signal.SIGPIPE, signal.SIGCHLD):
                self.assertFalse(ignored & (1 << (number - 1)), 'the game inherited SIG_IGN')


def add_rows():
    """One test for each row that applies to this platform."""
    for index, row in enumerate(ROWS):
        if PLATFORM in row.platforms:
            name = 'test_%02d_%s' % (index, re.sub(r'\W+', '_', row.name).strip('_'))
            setattr(BadInputTest, name, lambda self, row=row: self.check(row))


def setUpModule():
    global SESSION
    if PLATFORM == 'wine':
        SESSION = WineSession()


def tearDownModule():
    if SESSION is not None:
        SESSION.close()


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--platform', choices=['linux', 'wine'], required=True)
    parser.add_argument('--build-dir', required=True)
    options, rest = parser.parse_known_args()
    PLATFORM = options.platform
    BUILD = os.path.abspath(options.build_dir)
    add_rows()
    unittest.main(argv=[sys.argv[0], '-v', *rest])
