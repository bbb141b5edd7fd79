"""Runs built launchers the way a player would, beside a stand-in game.

The stand-in game (tests/game/StandInGame.c) writes a record of how it was
started: NUL-terminated key/value pairs in the file that STAND_IN_RECORD names.
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

TITLE_MISSING = ('Debug : The "Error Message Title" string was not found. '
                 'The program must be re-compiled with this string supplied')
COMMAND_MISSING = ('Debug : The "Path to Executable" string was not found. '
                   'The program must be re-compiled with this string supplied')


def read_record(path):
    """The stand-in game's record as a list of (key, value) pairs."""
    with open(path, 'rb') as f:
        fields = f.read().split(b'\0')[:-1]
    return [(fields[i].decode(), fields[i + 1].decode('latin-1'))
            for i in range(0, len(fields) - 1, 2)]


def values(record, key):
    return [v for k, v in record if k == key]


def wait_for(path, seconds=20.0):
    """Waits for `path` to appear; returns whether it did."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path):
            return True
        time.sleep(0.05)
    return False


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


def xdotool(display, *args):
    """Runs xdotool on `display`; returns what it printed ('' on a time-out)."""
    try:
        return subprocess.run(['xdotool', *args], env=dict(os.environ, DISPLAY=display),
                              capture_output=True, text=True, timeout=10).stdout
    except subprocess.TimeoutExpired:
        return ''


def find_built(build_dir, name):
    """A program of the build: the launcher at the top, test programs in tests/."""
    for path in (os.path.join(build_dir, name), os.path.join(build_dir, 'tests', name)):
        if os.path.exists(path):
            return path
    raise FileNotFoundError(name)


class DialogStandIn:
    """A stand-in `zenity` in a folder of its own, to put first on PATH: it
    appends its arguments, NUL-terminated, to a file, once per box."""

    def __init__(self, parent):
        self.folder = os.path.join(parent, 'tools')
        os.mkdir(self.folder)
        self.record = os.path.join(self.folder, 'boxes')
        zenity = os.path.join(self.folder, 'zenity')
        with open(zenity, 'w') as f:
            f.write('#!/bin/sh\nfor a in "$@"; do printf "%%s\\0" "$a"; done >> "%s"\n'
                    % self.record)
        os.chmod(zenity, 0o755)

    def path(self):
        return self.folder + os.pathsep + os.environ.get('PATH', '')

    def arguments(self):
        """All arguments it was given, box after box (Latin-1 decoded)."""
        if not os.path.exists(self.record):
            return []
        with open(self.record, 'rb') as f:
            return [field.decode('latin-1') for field in f.read().split(b'\0')[:-1]]

    def boxes(self):
        """(caption, text) of each box: it is called with --error --title=CAPTION
        --text=TEXT --no-markup."""
        args = self.arguments()
        return [(args[i + 1][len('--title='):], args[i + 2][len('--text='):])
                for i in range(0, len(args), 4)]


class GameFolder:
    """A temporary folder where the launcher runs, with or without the game."""

    def __init__(self, game_binary=None, game_name='Quorvane'):
        self.path = tempfile.mkdtemp(prefix='quorvane-e2e-')
        self.record = os.path.join(self.path, 'game-record')
        if game_binary:
            target = os.path.join(self.path, game_name)
            shutil.copy(game_binary, target)
            os.chmod(target, 0o755)

    def env(self, sleep_ms=0, **extra):
        env = dict(os.environ)
        env['STAND_IN_RECORD'] = self.record
        env['STAND_IN_SLEEP_MS'] = str(sleep_ms)
        env.update(extra)
        return env

    def game_started(self, seconds=0.5):
        """Whether the game wrote its record within `seconds`."""
        return wait_for(self.record, seconds)

    def cleanup(self):
        # Let a game that is still running finish before its folder goes.
        if os.path.exists(self.record):
            wait_for(self.record + '.finished', 10)
        shutil.rmtree(self.path, ignore_errors=True)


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
