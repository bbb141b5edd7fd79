#!/usr/bin/env python3
"""The scripts that write a studio's files, kept to their own folders:

- scripts/package.sh, started while another run holds the checkout, says
  once that it waits, writes nothing under build/ meanwhile, and goes on
  when the other has ended, holding the checkout in its turn until its own
  end; alone, it does not wait. It runs in a copy of itself, with
  stand-ins for what it calls before it builds (the Debian packages, the
  game file's plan), so no build is needed;
- scripts/preview.py refuses a game command whose program lies outside the
  game's folder before it shows a box, and leaves everything as it was; a
  program in the folder gets its stand-in game there.

Everything is written under build/script-checks.

    python3 tests/build/test_package_script.py
"""

import contextlib
import fcntl
import io
import os
import queue
import shutil
import signal
import subprocess
import sys
import threading
import unittest
from unittest import mock

sys.dont_write_bytecode = True
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path[:0] = [os.path.join(ROOT, 'tests'), os.path.join(ROOT, 'scripts')]
import preview

WORK = os.path.join(ROOT, 'build', 'script-checks')
# Long enough for a loaded machine; only a failing run waits this long.
TIMEOUT = 60
WAITING = ('package.sh: another package.sh run is making packages in this checkout; '
           'waiting for it to end')
PLANNED = "the stand-in game's plan"
# With PLAN_GATE set, the plan waits until the test closes that named pipe.
PLAN = '''if(DEFINED ENV{PLAN_GATE})
  execute_process(COMMAND cat "$ENV{PLAN_GATE}")
endif()
message(STATUS "%s")
''' % PLANNED


def fresh(path):
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def checkout():
    """A checkout holding the real package.sh and the stand-ins it calls."""
    where = fresh(os.path.join(WORK, 'checkout'))
    os.makedirs(os.path.join(where, 'scripts'))
    os.makedirs(os.path.join(where, 'cmake'))
    shutil.copy(os.path.join(ROOT, 'scripts', 'package.sh'), os.path.join(where, 'scripts'))
    with open(os.path.join(where, 'scripts', 'ensure-packages.sh'), 'w') as f:
        f.write('ensure_packages() { :; }\n')
    with open(os.path.join(where, 'cmake', 'PackagePlan.cmake'), 'w') as f:
        f.write(PLAN)
    return where


class DryRun:
    """package.sh --dry-run in `where`, its error output read line by line as
    it comes."""

    def __init__(self, where, gate=None):
        # Whatever the machine's locale, even one it lacks (bash would warn).
        env = dict(os.environ, SOURCE_DATE_EPOCH='0', LC_ALL='C')
        env.pop('PLAN_GATE', None)
        if gate:
            env['PLAN_GATE'] = gate
        self.process = subprocess.Popen(
            ['bash', os.path.join(where, 'scripts', 'package.sh'), '--dry-run'], env=env,
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            encoding='utf-8', errors='replace', start_new_session=True)
        self.lines = queue.Queue()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stderr:
            self.lines.put(line.rstrip('\n'))
        self.lines.put(None)

    def next_line(self):
        """The next line on its error output; None once it has closed."""
        return self.lines.get(timeout=TIMEOUT)

    def end(self):
        """(exit code, output, the rest of its error output)."""
        # Its output, a few lines, waits in the pipe meanwhile.
        code = self.process.wait(timeout=TIMEOUT)
        output = self.process.stdout.read()
        rest = list(iter(self.next_line, None))
        return code, output, rest

    def stop(self):
        """Ends what is left of the run, what it started too."""
        with contextlib.suppress(ProcessLookupError):
            os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()
        self.reader.join(TIMEOUT)
        self.process.stdout.close()
        self.process.stderr.close()


def opened_for_writing(fifo):
    """Opens the named pipe once a reader has opened it: the event that the
    reader has got there."""
    opened = queue.Queue()
    threading.Thread(target=lambda: opened.put(os.open(fifo, os.O_WRONLY)), daemon=True).start()
    return opened.get(timeout=TIMEOUT)


def lock_is_free(path):
    with open(path, 'a') as f:
        try:
            fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            return False
        return True


class PackageScriptTest(unittest.TestCase):

    def setUp(self):
        self.checkout = checkout()
        self.lock = os.path.join(self.checkout, 'build', 'package.lock')
        self.logs = os.path.join(self.checkout, 'build', 'package-logs')
        os.makedirs(os.path.dirname(self.lock))

    def test_a_second_run_waits_for_the_first_and_then_runs(self):
        gate = os.path.join(self.checkout, 'build', 'plan-gate')
        os.mkfifo(gate)
        # The test is the first run: it holds the lock as package.sh does.
        holder = open(self.lock, 'a')
        self.addCleanup(holder.close)
        fcntl.flock(holder, fcntl.LOCK_EX)
        run = DryRun(self.checkout, gate)
        self.addCleanup(run.stop)
        self.assertEqual(run.next_line(), WAITING)
        self.assertIsNone(run.process.poll())
        self.assertFalse(os.path.exists(self.logs))

        holder.close()
        # Now in its plan, which the gate holds: the checkout is its own.
        gate_fd = opened_for_writing(gate)
        self.assertTrue(os.path.isdir(self.logs))
        self.assertFalse(lock_is_free(self.lock))
        os.close(gate_fd)

        code, output, rest = run.end()
        self.assertEqual((code, rest), (0, []), output)
        self.assertIn(PLANNED, output)
        self.assertTrue(lock_is_free(self.lock))

    def test_a_run_alone_does_not_wait(self):
        run = DryRun(self.checkout)
        self.addCleanup(run.stop)
        code, output, rest = run.end()
        self.assertEqual((code, rest), (0, []), output)
        self.assertIn(PLANNED, output)


def snapshot(folder):
    """{path: bytes} of every file, and every folder, under `folder`."""
    found = {}
    for where, folders, files in os.walk(folder):
        for name in folders:
            found[os.path.join(where, name)] = None
        for name in files:
            with open(os.path.join(where, name), 'rb') as f:
                found[os.path.join(where, name)] = f.read()
    return found


class PreviewTest(unittest.TestCase):

    def test_a_program_outside_the_games_folder_is_refused(self):
        work = fresh(os.path.join(WORK, 'preview'))
        folder = os.path.join(work, 'game', 'quorvane')
        os.makedirs(folder)
        studio = os.path.join(work, 'studio', 'Quorvane')
        os.makedirs(os.path.dirname(studio))
        with open(studio, 'wb') as f:
            f.write(b"the studio's own game\n")
        # (system, the program the command starts, why it is refused)
        cases = [('linux', studio, 'is an absolute path'),
                 ('linux', '../outside', "leads out of the game's folder"),
                 ('linux', './../../x', "leads out of the game's folder"),
                 ('linux', 'bin/../../quorvane-2/Game', "leads out of the game's folder"),
                 ('windows', 'C:/Games/Quorvane.exe', 'is an absolute path'),
                 ('linux', './Game', None)]
        for system, program, why in cases:
            with self.subTest(system=system, program=program):
                command = '"%s" --windowed' % program
                shown = []

                def show(language, box, picture):
                    shown.append(box)
                    return True

                before = snapshot(work)
                with mock.patch.object(preview, 'program', lambda command, build: program), \
                        contextlib.redirect_stdout(io.StringIO()):
                    each_box = lambda: preview.each_box(system, {'command': {system: command}},
                                                        ['en'], None, folder, 'gcc', show)
                    if why:
                        with self.assertRaises(SystemExit) as refused:
                            each_box()
                    else:
                        each_box()
                if why:
                    self.assertIn('command "%s" is refused: its program "%s" %s'
                                  % (command, program, why), str(refused.exception.code))
                    self.assertEqual(shown, [])
                    self.assertEqual(snapshot(work), before)
                else:
                    self.assertEqual(shown, ['missing', 'crashed'])
                    self.assertTrue(os.access(os.path.join(folder, 'Game'), os.X_OK))


if __name__ == '__main__':
    unittest.main()
