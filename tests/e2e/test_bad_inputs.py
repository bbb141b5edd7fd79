"""Bad inputs, end to end: each row of the table is run for real, on Linux
with the native launchers or on Windows under Wine, and must end as the row
says: exit code 0, exactly the box it names (or none), the failure on
standard error as well on Linux, and only the right game started.

    test_bad_inputs.py --platform linux --build-dir build/host
    test_bad_inputs.py --platform wine --build-dir build/windows-x64

On Linux this process reaps every orphan, so what the launcher started is
waited for, and a run that started nothing is seen as such at once.
"""

import argparse
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'wine'))
from wine_session import WineSession
from launcher_harness import (COMMAND_MISSING, EXPECTED, TITLE_MISSING, DialogStandIn,
                              LauncherTestCase,
                              become_subreaper, find_built, log_line, read_record, reap_children,
                              run_detached, start_failure, unused_display, values)

PLATFORM = None
BUILD = None
SESSION = None  # the Wine session

GAME = '.\\Quorvane'
UNICODE_GAME = '.\\Quorvan\u00e9 -Welt \u65e5\u672c'
UNICODE_TITLE = 'Quorvan\u00e9 \u65e5\u672c'
UNICODE_FOLDER = 'Spiele \u00fc/\u30b2\u30fc\u30e0'


class StartFailure:
    """The box text for a game that cannot be started: the system's
    description of `code` differs between Linux and Wine."""

    def __init__(self, command, code, wine_code=None, folder_known=True):
        self.command = command
        self.code = code
        self.wine_code = wine_code or code
        self.folder_known = folder_known

    def text(self, folder):
        code = self.wine_code if PLATFORM == 'wine' else self.code
        reason = EXPECTED[('WineError%d' if PLATFORM == 'wine' else 'LinuxError%d') % code]
        return start_failure(self.command, folder if self.folder_known else None, reason, code)


class Row:
    """One bad input and what must come of it.

    game: 'present', 'missing', 'directory', 'no-exec', 'not-program' or
      'subfolder' (in "My Game"): the game beside the launcher, which runs in
      `folder` (a path inside a fresh temporary folder).
    args, cmdline: the game's arguments (Linux) and command line (Windows)
      when it must start; both None when nothing may start.
    box: (caption, text or StartFailure) of the one box, or None for none.
    dismiss: the key that dismisses the box under Wine.
    how: 'other_folder', 'no_display', 'dead_display', 'closed_output',
      'terminal', 'deleted_folder', 'ignore' (signals that the launcher's
      parent ignores), 'ignored'/'default' (signals that must be so in the game).
    """

    def __init__(self, name, launcher='QuorvaneLauncher', game='present', game_name='Quorvane',
                 folder='', args=None, cmdline=None, box=None, dismiss='Return',
                 platforms=('linux', 'wine'), **how):
        self.name = name
        self.launcher = launcher
        self.game = game
        self.game_name = game_name
        self.folder = folder
        self.args = args
        self.cmdline = cmdline
        self.box = box
        self.dismiss = dismiss
        self.platforms = platforms
        self.how = how


ROWS = [
    # The texts in the build.
    Row('title missing', 'LauncherNoTitle', box=('', TITLE_MISSING), dismiss='Return'),
    Row('game command missing', 'LauncherNoCommand', box=('Quorvane', COMMAND_MISSING),
        dismiss='Escape'),
    Row('both texts missing', 'LauncherNoStrings', box=('', TITLE_MISSING), dismiss='alt+F4'),
    Row('text of 254 bytes', 'LauncherLong254', args=[GAME, 'a' * 243],
        cmdline=GAME + ' ' + 'a' * 243),
    Row('text of 255 bytes is cut to 254', 'LauncherLong255', args=[GAME, 'b' * 243],
        cmdline=GAME + ' ' + 'b' * 243),
    Row('text of 1000 bytes is cut to 254', 'LauncherLong1000', args=[GAME, 'c' * 243],
        cmdline=GAME + ' ' + 'c' * 243),
    Row('title of 1000 bytes is cut to 254', 'LauncherLongTitle',
        box=('T' * 254, COMMAND_MISSING), dismiss='Return'),
    Row('text with an inner NUL ends there', 'LauncherInnerNul', args=[GAME], cmdline=GAME),
    Row('texts of one blank count as present', 'LauncherOneBlank',
        box=(' ', StartFailure(' ', 2))),
    Row('game path with blanks and quotes, and arguments', 'LauncherBlanksQuotes',
        game='subfolder', args=['.\\My Game\\Quorvane', '-x', 'two words', 'a"b'],
        cmdline='".\\My Game\\Quorvane" -x "two words" a\\"b'),
    Row('non-ASCII command and folder reach the game', 'LauncherUnicode',
        game_name='Quorvan\u00e9', folder=UNICODE_FOLDER,
        args=['.\\Quorvan\u00e9', '-Welt', '\u65e5\u672c'], cmdline=UNICODE_GAME),
    Row('non-ASCII title, command and folder reach the box', 'LauncherUnicode', game='missing',
        folder=UNICODE_FOLDER, box=(UNICODE_TITLE, StartFailure(UNICODE_GAME, 2))),

    # The game beside the launcher.
    Row('game missing', game='missing', box=('Quorvane', StartFailure(GAME, 2))),
    # Wine reports a folder in the game's place as not found; Linux as access denied.
    Row('game is a directory', game='directory', box=('Quorvane', StartFailure(GAME, 5, 2))),
    Row('game without the execute bit', game='no-exec', platforms=('linux',),
        box=('Quorvane', StartFailure(GAME, 5))),
    Row('game is not a program', game='not-program', box=('Quorvane', StartFailure(GAME, 193))),
    Row('launcher started from another folder', other_folder=True, args=[GAME], cmdline=GAME),
    Row('current folder deleted', game='missing', deleted_folder=True, platforms=('linux',),
        box=('Quorvane', StartFailure(GAME, 2, folder_known=False))),

    # Where the player starts it.
    # No box can be shown in these (box names the failure that is written).
    Row('no display and no dialog tool', game='missing', no_display=True, platforms=('linux',),
        box=('Quorvane', StartFailure(GAME, 2))),
    Row('no display: the box cannot be shown', game='missing', no_display=True,
        platforms=('wine',), box=('Quorvane', StartFailure(GAME, 2))),
    Row('display set but no server behind it', game='missing', dead_display=True,
        platforms=('linux',), box=('Quorvane', StartFailure(GAME, 2))),
    Row('standard output and error closed, game starts', closed_output=True, args=[GAME],
        cmdline=GAME),
    # Wine itself writes to a closed standard error's descriptor, which by then
    # is its X connection, and no box can be shown; Windows has no such fault.
    Row('standard output and error closed, failure', game='missing', closed_output=True,
        box=('Quorvane', StartFailure(GAME, 2)), platforms=('linux',)),
    Row('terminal hangs up as the launcher ends: the game lives on', terminal=True, args=[GAME],
        platforms=('linux',)),
    Row('under nohup the game keeps SIGHUP ignored', ignore=[signal.SIGHUP], args=[GAME],
        ignored=[signal.SIGHUP], platforms=('linux',)),
    Row('SIGPIPE and SIGCHLD ignored by the parent are at default in the game',
        ignore=[signal.SIGPIPE, signal.SIGCHLD], args=[GAME],
        default=[signal.SIGPIPE, signal.SIGCHLD, signal.SIGHUP], platforms=('linux',)),
]


class Outcome:
    def __init__(self, code, boxes, stderr=b'', started=None, details=''):
        self.code = code
        self.boxes = boxes        # [(caption, text)]; text None where it cannot be seen
        self.stderr = stderr
        self.started = started    # exit statuses of what was started, by pid (Linux)
        self.details = details


def place_game(row, folder, game_binary, suffix):
    target = os.path.join(folder.path, row.game_name + suffix)
    if row.game == 'present':
        shutil.copy(game_binary, target)
    elif row.game == 'subfolder':
        os.mkdir(os.path.join(folder.path, 'My Game'))
        target = os.path.join(folder.path, 'My Game', row.game_name + suffix)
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


def run_in_terminal(launcher, cwd, env):
    """Runs the launcher as the leader of a session whose controlling terminal
    is a new pseudo-terminal, which hangs up as the launcher ends. Returns
    (exit code, what it wrote to the terminal)."""
    pid, master = pty.fork()
    if pid == 0:
        try:
            os.chdir(cwd)
            os.execve(launcher, [launcher], env)
        finally:
            os._exit(127)
    # The game holds the terminal too, so its output has no end to read to;
    # the launcher writes nothing on a good start, and the terminal's buffer
    # holds whatever it might.
    _, status = os.waitpid(pid, 0)
    os.set_blocking(master, False)
    try:
        output = os.read(master, 65536)
    except OSError:
        output = b''
    os.close(master)
    return os.waitstatus_to_exitcode(status), output


def run_linux(row, folder):
    dialog_root = tempfile.mkdtemp(prefix='quorvane-tools-')
    try:
        return run_linux_with_tools(row, folder, dialog_root)
    finally:
        shutil.rmtree(dialog_root, ignore_errors=True)


def run_linux_with_tools(row, folder, dialog_root):
    dialog = DialogStandIn(dialog_root)
    # The game waits at the gate until the launcher has ended. So it is this
    # process's child by then, to be waited for, even where a parent that
    # ignores SIGCHLD would have had a game that ended early reaped unseen.
    env = folder.env(gate=True, PATH=dialog.path(), DISPLAY=':99')
    env.pop('WAYLAND_DISPLAY', None)
    if row.how.get('no_display'):
        env.pop('DISPLAY')
    if row.how.get('dead_display'):
        env['DISPLAY'] = unused_display()
        env['PATH'] = os.environ.get('PATH', '')  # the real zenity, which cannot connect

    launcher = os.path.join(folder.path, 'QuorvaneLauncher')
    if row.how.get('other_folder'):
        os.mkdir(os.path.join(folder.path, 'bin'))
        launcher = os.path.join(folder.path, 'bin', 'QuorvaneLauncher')
    shutil.copy(launcher_path(row.launcher), launcher)

    if row.how.get('terminal'):
        code, output = run_in_terminal(launcher, folder.path, env)
        # The launcher and its terminal are gone; only now may the game go on.
        folder.gate.release()
        return Outcome(code, dialog.boxes(), b'', reap_children(), output)

    command = [launcher]
    if row.how.get('closed_output'):
        command = ['/bin/sh', '-c', 'exec "$0" >&- 2>&-', launcher]
    cwd = folder.path
    ignore = row.how.get('ignore', [])
    doomed = os.path.join(folder.root, 'doomed') if row.how.get('deleted_folder') else None
    if doomed:
        os.mkdir(doomed)

    def preexec():
        for number in ignore:
            signal.signal(number, signal.SIG_IGN)
        if doomed:
            os.chdir(doomed)
            os.rmdir(doomed)

    code, _, stderr = run_detached(command, cwd, env, preexec_fn=preexec)
    folder.gate.release()
    return Outcome(code, dialog.boxes(), stderr, reap_children())


def run_wine(row, folder):
    exe = os.path.join(folder.path, row.launcher + '.exe')
    if row.how.get('other_folder'):
        os.mkdir(os.path.join(folder.path, 'bin'))
        exe = os.path.join(folder.path, 'bin', row.launcher + '.exe')
    shutil.copy(launcher_path(row.launcher + '.exe'), exe)
    env = folder.env()
    if row.how.get('no_display'):
        env['DISPLAY'] = ''
    closed = bool(row.how.get('closed_output'))
    result = SESSION.run(exe, folder.path, env=env, dismiss=row.dismiss, closed_output=closed)
    # With its output closed, Wine's trace of the box texts cannot be read;
    # the boxes are still seen on the display, by their captions.
    boxes = ([(caption, None) for caption in result.captions] if closed
             else list(zip(result.captions, result.texts)))
    if not closed and len(result.texts) != len(result.captions):
        boxes.append(('(texts and captions differ)', result.texts))
    return Outcome(result.code, boxes,
                   details='captions %r, trace:\n%s' % (result.captions, result.trace))


class BadInputTest(LauncherTestCase):

    def check(self, row):
        wine = PLATFORM == 'wine'
        game_binary = launcher_path('StandInGame' + ('.exe' if wine else ''))
        folder = self.make_folder(subfolder=row.folder)
        place_game(row, folder, game_binary, '.exe' if wine else '')
        outcome = (run_wine if wine else run_linux)(row, folder)
        where = SESSION.windows_path(folder.path) if wine else os.path.realpath(folder.path)

        self.assertEqual(outcome.code, 0, outcome.details or outcome.stderr)
        expected_boxes = []
        if row.box:
            caption, text = row.box
            if isinstance(text, StartFailure):
                text = text.text(where)
            expected_boxes = [(caption, text)]
        if row.how.get('no_display') or row.how.get('dead_display'):
            expected_boxes = []
        if wine and row.how.get('closed_output'):
            expected_boxes = [(caption, None) for caption, _ in expected_boxes]
        self.assertEqual(outcome.boxes, expected_boxes, outcome.details)

        if not wine and not row.how.get('closed_output') and not row.how.get('terminal'):
            # Every failure reaches standard error too, box or not.
            caption, text = row.box or (None, None)
            if isinstance(text, StartFailure):
                text = text.text(where)
            # It is written before any dialog tool runs, whatever they add.
            stderr = outcome.stderr.decode('utf-8', 'replace')
            if row.box:
                self.assertEqual(stderr[:len(log_line(caption, text))], log_line(caption, text))
            else:
                self.assertEqual(stderr, '')

        expected = row.cmdline if wine else row.args
        if expected is None:
            if wine:
                # Under Wine the started processes cannot be waited for from
                # here, so a short bounded poll stands in for that.
                self.assertFalse(folder.game_started(1.0), 'a game started')
            else:
                self.assertEqual(outcome.started, {}, 'something was started')
            return
        if wine:
            self.assertTrue(folder.game_started(30), 'the game did not start')
        else:
            self.assertEqual(len(outcome.started), 1, outcome.started)
            status = list(outcome.started.values())[0]
            self.assertEqual(os.waitstatus_to_exitcode(status), 0,
                             'the game did not run to its end')
        record = read_record(folder.record)
        if wine:
            self.assertEqual(values(record, 'cmdline'), [expected])
            self.assertEqual(values(record, 'cwd'), [where])
            return
        self.assertEqual(values(record, 'arg'), expected)
        self.assertEqual(values(record, 'cwd'), [where])
        self.assertEqual(values(record, 'sid'), values(record, 'pid'))
        ignored = int(values(record, 'sigign')[0], 16)
        for number in row.how.get('ignored', []):
            self.assertTrue(ignored & (1 << (number - 1)), '%s is not ignored' % number)
        for number in row.how.get('default', [signal.SIGPIPE, signal.SIGCHLD]):
            self.assertFalse(ignored & (1 << (number - 1)), '%s is ignored' % number)


def add_rows():
    """One test for each row that applies to this platform."""
    for index, row in enumerate(ROWS):
        if PLATFORM in row.platforms:
            name = 'test_%02d_%s' % (index, re.sub(r'\W+', '_', row.name).strip('_'))
            setattr(BadInputTest, name, lambda self, row=row: self.check(row))


def setUpModule():
    global SESSION
    if PLATFORM == 'wine':
        SESSION = WineSession(BUILD)
    else:
        become_subreaper()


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
