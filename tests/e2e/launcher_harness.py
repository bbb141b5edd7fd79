"""Runs built launchers the way a player would, beside a stand-in game.

The stand-in game (tests/game/StandInGame.c) writes a record of how it was
started: NUL-terminated key/value pairs in the file that STAND_IN_RECORD names.
With STAND_IN_GATE it then waits at that FIFO until the test lets it go.
"""

import ast
import ctypes
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

TESTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read_expected_texts():
    """The constants of tests/ExpectedTexts.h, which the C++ tests share:
    {name without its k: text}. Adjacent literals are joined, as in C++."""
    with open(os.path.join(TESTS, 'ExpectedTexts.h'), encoding='utf-8') as f:
        source = f.read()
    texts = {}
    for name, body in re.findall(r'constexpr char k(\w+)\[\]\s*=\s*(.*?);', source, re.S):
        texts[name] = ''.join(ast.literal_eval(literal)
                              for literal in re.findall(r'"(?:[^"\\]|\\.)*"', body))
    return texts


EXPECTED = read_expected_texts()
TITLE_MISSING = EXPECTED['TitleMissing']
COMMAND_MISSING = EXPECTED['CommandMissing']


def fill(template, **values):
    """`template` with each %NAME% replaced by values[name]."""
    for name, value in values.items():
        template = template.replace('%' + name.upper() + '%', value)
    return template


def start_failure(command, folder, reason, code):
    """The failure text for a game that could not be started; folder None
    for one that cannot be told."""
    if folder is None:
        return fill(EXPECTED['StartFailureUnknownFolder'], command=command, reason=reason,
                    code=str(code))
    return fill(EXPECTED['StartFailureInFolder'], command=command, folder=folder, reason=reason,
                code=str(code))


def log_line(caption, text):
    """What the Linux launcher writes to standard error for a failure."""
    line = (caption + ': ' if caption else '') + text
    return re.sub('[\r\n]', ' ', line) + '\n'


def decode(data):
    return data.decode('utf-8', 'surrogateescape')


def read_record(path):
    """The stand-in game's record as a list of (key, value) pairs."""
    with open(path, 'rb') as f:
        fields = f.read().split(b'\0')[:-1]
    return [(decode(fields[i]), decode(fields[i + 1])) for i in range(0, len(fields) - 1, 2)]


def values(record, key):
    return [v for k, v in record if k == key]


# --- Processes that the launcher leaves behind (Linux) ---------------------

PR_SET_CHILD_SUBREAPER = 36


def become_subreaper():
    """Makes this process the reaper of every orphan among its descendants:
    whatever the launcher starts becomes this process's child once the
    launcher has ended, to be waited for."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), 'prctl(PR_SET_CHILD_SUBREAPER)')


def running_children():
    """Whether a child of this process is still running (none has ended
    unwaited either): 'none', 'running' or 'ended'."""
    try:
        result = os.waitid(os.P_ALL, 0, os.WEXITED | os.WNOHANG | os.WNOWAIT)
    except ChildProcessError:
        return 'none'
    return 'running' if result is None else 'ended'


def reap_children(safety_seconds=60):
    """Waits for every child of this process to end; returns their exit
    statuses by pid. The limit only keeps a broken test from hanging."""
    statuses = {}
    deadline = time.monotonic() + safety_seconds
    while True:
        try:
            pid, status = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return statuses
        if pid:
            statuses[pid] = status
        elif time.monotonic() > deadline:
            raise AssertionError('children still running: the game never ended')
        else:
            time.sleep(0.01)


class Gate:
    """A FIFO at which the stand-in game waits until release() is called.
    Held open for reading and writing, so that no open of it blocks."""

    def __init__(self, folder):
        self.path = os.path.join(folder, 'gate')
        os.mkfifo(self.path)
        self.fd = os.open(self.path, os.O_RDWR)

    def release(self):
        os.write(self.fd, b'x')

    def close(self):
        os.close(self.fd)


# --- Displays ---------------------------------------------------------------

class Xvfb:
    """A private X display: Xvfb on a free display number that it picks
    itself, without TCP, stopped by its process id."""

    def __init__(self):
        read_fd, write_fd = os.pipe()
        self.process = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_fd), '-nolisten', 'tcp', '-screen', '0',
             '1024x768x24'], pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            self.stop()
            raise RuntimeError('Xvfb did not start')
        self.display = ':' + number

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait(timeout=30)


def unused_display():
    """A display name with no X server behind it."""
    for number in range(57, 400):
        if not os.path.exists('/tmp/.X11-unix/X%d' % number) and \
                not os.path.exists('/tmp/.X%d-lock' % number):
            return ':%d' % number
    raise RuntimeError('no unused display number')


def xdotool(display, *args):
    """Runs xdotool on `display`; returns what it printed ('' on a time-out)."""
    try:
        return subprocess.run(['xdotool', *args], env=dict(os.environ, DISPLAY=display),
                              capture_output=True, text=True, timeout=10).stdout
    except subprocess.TimeoutExpired:
        return ''


def wait_for_windows(display, name_pattern, safety_seconds=60):
    """Waits until a visible window whose name matches appears; returns the
    ids. The limit only keeps a broken test from hanging."""
    deadline = time.monotonic() + safety_seconds
    while time.monotonic() < deadline:
        windows = xdotool(display, 'search', '--onlyvisible', '--name', name_pattern).split()
        if windows:
            return windows
        time.sleep(0.05)
    return []


# --- Builds and folders -----------------------------------------------------

def find_built(build_dir, name):
    """A program of the build: the launcher at the top, test programs in tests/."""
    for path in (os.path.join(build_dir, name), os.path.join(build_dir, 'tests', name)):
        if os.path.exists(path):
            return path
    raise FileNotFoundError(name)


class DialogStandIn:
    """A stand-in `zenity` in a folder of its own, to put first on PATH: it
    appends its arguments, NUL-terminated, to a file, once per box. With
    `real`, it then hands over to the real zenity, which shows the box."""

    def __init__(self, parent, real=None):
        self.folder = os.path.join(parent, 'tools')
        os.mkdir(self.folder)
        self.record = os.path.join(self.folder, 'boxes')
        zenity = os.path.join(self.folder, 'zenity')
        with open(zenity, 'w') as f:
            f.write('#!/bin/sh\nfor a in "$@"; do printf "%%s\\0" "$a"; done >> "%s"\n'
                    % self.record)
            if real:
                f.write('exec "%s" "$@"\n' % real)
        os.chmod(zenity, 0o755)

    def path(self):
        return self.folder + os.pathsep + os.environ.get('PATH', '')

    def arguments(self):
        """All arguments it was given, box after box."""
        if not os.path.exists(self.record):
            return []
        with open(self.record, 'rb') as f:
            return [decode(field) for field in f.read().split(b'\0')[:-1]]

    def boxes(self):
        """(caption, text) of each box: it is called with --error --title=CAPTION
        --text=TEXT --no-markup."""
        args = self.arguments()
        return [(args[i + 1][len('--title='):], args[i + 2][len('--text='):])
                for i in range(0, len(args), 4)]


class GameFolder:
    """A temporary folder where the launcher runs, with or without the game.
    `subfolder` puts the working folder at that path inside it."""

    def __init__(self, game_binary=None, game_name='Quorvane', subfolder=''):
        self.root = tempfile.mkdtemp(prefix='quorvane-e2e-')
        self.path = os.path.join(self.root, subfolder) if subfolder else self.root
        os.makedirs(self.path, exist_ok=True)
        self.record = os.path.join(self.root, 'game-record')
        self.gate = None
        if game_binary:
            target = os.path.join(self.path, game_name)
            shutil.copy(game_binary, target)
            os.chmod(target, 0o755)

    def env(self, gate=False, **extra):
        """The launcher's environment; with `gate`, the game waits at a gate
        until self.gate.release()."""
        env = dict(os.environ)
        env['STAND_IN_RECORD'] = self.record
        env.pop('STAND_IN_GATE', None)
        if gate:
            self.gate = self.gate or Gate(self.root)
            env['STAND_IN_GATE'] = self.gate.path
        env.update(extra)
        return env

    def game_started(self, seconds=0.5):
        """Whether the game wrote its record within `seconds`: a bounded poll,
        for where the started processes cannot be waited for (Wine)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if os.path.exists(self.record):
                return True
            time.sleep(0.05)
        return os.path.exists(self.record)

    def cleanup(self):
        if self.gate:
            self.gate.release()
            self.gate.close()
        shutil.rmtree(self.root, ignore_errors=True)


def run_detached(command, cwd, env, timeout=60, preexec_fn=None):
    """Runs `command` to its end with its output in files, not pipes: a game
    that it starts inherits them, and a pipe would stay open while the game
    runs. Returns (exit code, stdout bytes, stderr bytes)."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        code = subprocess.run(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                              stdout=out, stderr=err, timeout=timeout,
                              preexec_fn=preexec_fn).returncode
        out.seek(0)
        err.seek(0)
        return code, out.read(), err.read()


class LauncherTestCase(unittest.TestCase):
    """Base for end-to-end tests: a fresh game folder for each test."""

    def make_folder(self, **kwargs):
        folder = GameFolder(**kwargs)
        self.addCleanup(folder.cleanup)
        return folder
