"""End-to-end tests of the Linux launcher: the built programs, run for real.
This process reaps every orphan (a subreaper), so that what the launcher
started can be waited for, and its absence seen at once."""

import argparse
import fcntl
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest

from harness.display import Xvfb, wait_for_windows, xdotool
from harness.launcher import (COMMAND_MISSING, EXPECTED, DialogStandIn, LauncherTestCase, fill,
                              become_subreaper, find_built, log_line, naming_the_log, read_record,
                              reap_children, run_detached, running_children, values)

BUILD = None  # set from the command line
GAME = None


def launcher(name='QuorvaneLauncher'):
    return find_built(BUILD, name)


def quiet_env(env):
    """No display: failures go to standard error only."""
    env.pop('DISPLAY', None)
    env.pop('WAYLAND_DISPLAY', None)
    return env


class LinuxLauncherTest(LauncherTestCase):

    def test_starts_the_game_in_its_folder_and_exits_while_it_runs(self):
        folder = self.make_folder(game_binary=GAME)
        code, _, stderr = run_detached([launcher()], folder.path,
                                       quiet_env(folder.env(gate=True)))
        self.assertEqual(code, 0)
        self.assertEqual(stderr, b'')
        # The game waits at its gate, so a launcher that waited would not be here.
        self.assertEqual(running_children(), 'running', 'the game is not running')
        folder.gate.release()
        statuses = reap_children()
        self.assertEqual(len(statuses), 1, statuses)
        record = read_record(folder.record)
        self.assertEqual(values(record, 'arg'), ['./Quorvane'])
        self.assertEqual(values(record, 'cwd'), [os.path.realpath(folder.path)])
        self.assertEqual(values(record, 'sid'), values(record, 'pid'),
                         'the game does not lead a session of its own')
        self.assertEqual(folder.logs(), [], 'a start that succeeded wrote a log')

    def test_its_output_ends_with_it_while_the_game_runs(self):
        """`out=$(./QuorvaneLauncher)` returns with the launcher: its watcher
        keeps standard error alone, and the game here lets go of its
        streams."""
        folder = self.make_folder(game_binary=GAME)
        env = quiet_env(folder.env(gate=True, STAND_IN_LEAVE_STREAMS='1'))
        process = subprocess.Popen([launcher()], cwd=folder.path, env=env,
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.assertEqual(process.stdout.read(), b'')  # to its end
        self.assertEqual(process.wait(), 0)
        process.stdin.close()
        process.stdout.close()
        self.assertTrue(folder.game_started(30), 'the game did not start')
        # The game waits at its gate and its watcher for the game: the end of
        # the output waited for neither.
        watcher = int(values(read_record(folder.record), 'ppid')[0])
        with open('/proc/%d/stat' % watcher) as f:
            self.assertNotEqual(f.read().rsplit(')', 1)[1].split()[0], 'Z',
                                'the watcher had ended')
        folder.gate.release()
        self.assertEqual(len(reap_children()), 1)  # the watcher, as the game ended

    def test_a_launcher_named_like_the_game_but_for_case_or_exe_starts_it(self):
        """Two files of alike names are two files: only the launcher's own
        file is refused as the game."""
        for name in ('quorvane', 'Quorvane.exe', 'QUORVANE.EXE'):
            with self.subTest(name):
                folder = self.make_folder(game_binary=GAME)
                own = os.path.join(folder.path, name)
                shutil.copy(launcher(), own)
                code, _, stderr = run_detached([own], folder.path, quiet_env(folder.env()))
                self.assertEqual((code, stderr), (0, b''))
                self.assertEqual(len(reap_children()), 1)
                self.assertEqual(values(read_record(folder.record), 'arg'), ['./Quorvane'])

    def test_a_launcher_renamed_to_the_game_in_the_root_folder_starts_nothing(self):
        """A launcher renamed to the game's name, in the folder "/" and started
        there by a relative path, knows its own file: in a folder of its own
        made "/" (chroot), so that nothing is written to this machine's."""
        if os.geteuid() != 0:
            self.skipTest('needs root, to make a folder of its own "/"')
        headers = subprocess.run(['readelf', '-l', launcher()], capture_output=True,
                                 text=True).stdout
        if 'INTERP' in headers:
            self.skipTest('a launcher linked dynamically cannot run in an empty "/"')
        root = tempfile.mkdtemp(prefix='quorvane-root-')
        self.addCleanup(shutil.rmtree, root, True)
        shutil.copy(launcher(), os.path.join(root, 'Quorvane'))

        def enter():
            os.chroot(root)
            os.chdir('/')

        process = subprocess.run(['./Quorvane'], cwd=root, preexec_fn=enter, env={},
                                 capture_output=True)
        self.assertEqual(process.returncode, 0)
        self.assertEqual(process.stderr.decode(), log_line('Quorvane', fill(
            EXPECTED['StartsItself'], command='.\\Quorvane', folder='/',
            launcher='/Quorvane')))
        self.assertEqual(reap_children(), {}, 'something was started')

    def test_a_watcher_killed_as_the_game_starts_tells_no_false_failure(self):
        """A watcher killed between the game's start and its report (by the
        OOM killer, say; here by a filter at its report's write, to
        descriptor 4, its end of the launcher's pipe) leaves the start
        unknown to the launcher, which then finds the game, adopted: no
        failure is told, and the game runs."""
        folder = self.make_folder(game_binary=GAME)
        code, _, stderr = run_detached(
            [find_built(BUILD, 'DenySyscall'), '--kill-write-to', '4', '--', launcher()],
            folder.path, quiet_env(folder.env(gate=True)))
        self.assertEqual((code, stderr), (0, b''))
        self.assertEqual(running_children(), 'running', 'the game is not running')
        # It writes its record as it starts, before it waits at its gate.
        self.assertTrue(folder.game_started(30), 'the game did not start')
        self.assertEqual(values(read_record(folder.record), 'arg'), ['./Quorvane'])
        folder.gate.release()
        reap_children()

    def test_own_arguments_change_nothing(self):
        folder = self.make_folder(game_binary=GAME)
        code, _, _ = run_detached([launcher(), '--game', 'other', '"x y"', '.\\evil'],
                                  folder.path, quiet_env(folder.env()))
        self.assertEqual(code, 0)
        self.assertEqual(len(reap_children()), 1)
        self.assertEqual(values(read_record(folder.record), 'arg'), ['./Quorvane'])


class DesktopBoxTest(LauncherTestCase):
    """The error box on a real desktop: zenity on a private Xvfb display."""

    def test_the_box_appears_with_its_caption_and_text_and_return_dismisses_it(self):
        zenity = shutil.which('zenity')
        self.assertIsNotNone(zenity, 'zenity is not installed')
        display = Xvfb()
        self.addCleanup(display.stop)
        folder = self.make_folder()
        # Records what the launcher asks for, then lets the real zenity show it.
        dialog = DialogStandIn(folder.path, real=zenity)
        env = folder.env(DISPLAY=display.display, PATH=dialog.path())
        env.pop('WAYLAND_DISPLAY', None)
        stderr = tempfile.TemporaryFile()
        self.addCleanup(stderr.close)
        process = subprocess.Popen([launcher('LauncherNoCommand')], cwd=folder.path, env=env,
                                   stdout=subprocess.DEVNULL, stderr=stderr)
        self.addCleanup(lambda: process.poll() is None and (process.kill(), process.wait()))
        windows = wait_for_windows(display.display, '^Quorvane$')
        if not windows:
            stderr.seek(0)
            self.fail('no box appeared; windows %r; dialog %r; stderr %r' % (
                xdotool(display.display, 'search', '--name', '.', 'getwindowname', '%@'),
                dialog.arguments(), stderr.read()))
        self.assertIsNone(process.poll(), 'the launcher did not wait for the box')
        self.assertEqual(dialog.boxes(),
                         [('Quorvane', naming_the_log(COMMAND_MISSING, folder.logs()[0]))])
        xdotool(display.display, 'windowfocus', '--sync', windows[0])
        xdotool(display.display, 'key', 'Return')
        self.assertEqual(process.wait(timeout=30), 0)
        stderr.seek(0)
        self.assertIn(log_line('Quorvane', COMMAND_MISSING).encode(), stderr.read())


class SupportLogTest(LauncherTestCase):
    """Each failure leaves an entry in launcher.log in the player's state
    folder, which support can ask for; a log that cannot be written costs
    the player nothing."""

    def fail_once(self, folder, game=None, **env):
        """Runs the launcher where the game cannot start (or, with `game`,
        starts and ends as it starts), without a display; returns its
        standard error, once its watcher too has ended."""
        if game:
            shutil.copy(game, os.path.join(folder.path, 'Quorvane'))
        environment = quiet_env(folder.env(**env))
        for name, value in env.items():
            if value is None:
                environment.pop(name)
        with tempfile.TemporaryFile() as stderr:
            code = subprocess.run([launcher()], cwd=folder.path, env=environment,
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=stderr, timeout=60).returncode
            self.assertEqual(code, 0)
            reap_children()
            stderr.seek(0)
            return stderr.read().decode('utf-8', 'replace')

    def entries(self, log):
        with open(log, encoding='utf-8') as f:
            text = f.read()
        self.assertTrue(text.endswith('\n\n'), 'the last entry is not whole')
        return [entry.split('\n') for entry in text[:-2].split('\n\n')]

    def test_a_failure_leaves_an_entry_with_every_field(self):
        folder = self.make_folder()
        stderr = self.fail_once(folder)
        log = os.path.join(folder.state, 'quorvane', 'launcher.log')
        self.assertEqual(folder.logs(), [log])
        [entry] = self.entries(log)
        self.assertRegex(entry[0], r'^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ QuorvaneLauncher '
                                   r'\d+\.\d+\.\d+\.\d+$')
        system = entry[1]
        self.assertTrue(system.startswith('System: Linux %s %s' % (os.uname().release,
                                                                   os.uname().machine)), system)
        for release in ('/etc/os-release', '/usr/lib/os-release'):
            if os.path.exists(release):
                with open(release) as f:
                    pretty = re.search(r'^PRETTY_NAME="?(.*?)"?$', f.read(), re.M)
                if pretty:
                    self.assertTrue(system.endswith('; ' + pretty.group(1)), system)
                break
        self.assertEqual(entry[2:], ['Folder: ' + os.path.realpath(folder.path),
                                     'Command: .\\Quorvane', 'Failure: ' + stderr.rstrip('\n')])

        # A game that ended as it started: the watcher logs it, with the
        # loader's own words on what it did not find.
        folder = self.make_folder()
        stderr = self.fail_once(folder, game=launcher('StandInGameWithLibrary'))
        [entry] = self.entries(folder.logs()[0])
        failure = [line for line in stderr.splitlines() if 'stopped as soon as' in line]
        self.assertEqual(entry[4:], ['Failure: ' + failure[0], "The system's words:",
                                     '  <U+0009>libquorvanestandin.so => not found'])

    def test_the_log_is_in_the_xdg_state_folder_or_else_in_local_state(self):
        home = self.make_folder()
        cases = (
            ({'XDG_STATE_HOME': home.state}, os.path.join(home.state, 'quorvane')),
            ({'XDG_STATE_HOME': None, 'HOME': home.root},
             os.path.join(home.root, '.local', 'state', 'quorvane')),
            # A relative one is to be ignored.
            ({'XDG_STATE_HOME': 'state', 'HOME': home.root},
             os.path.join(home.root, '.local', 'state', 'quorvane')),
            ({'XDG_STATE_HOME': None, 'HOME': None}, None),
        )
        for env, where in cases:
            with self.subTest(env):
                folder = self.make_folder()
                stderr = self.fail_once(folder, **env)
                self.assertIn('Could not start', stderr)
                log = os.path.join(where, 'launcher.log') if where else None
                if log:
                    self.assertEqual(len(self.entries(log)), 1)
                    os.unlink(log)
                self.assertEqual(folder.logs(), [])
                self.assertFalse(os.path.exists(os.path.join(folder.path, 'state')))

    def test_a_log_that_cannot_be_written_leaves_the_box_as_it_was(self):
        """A folder where nobody may write, root neither; a file where the
        log's folder should be; a log that is a link, to a file or to
        nothing: the box comes without the log's line, and nothing is
        written through the link."""
        def file_as_folder(state):
            with open(os.path.join(state, 'quorvane'), 'w'):
                pass

        def named_pipe(reader):
            def make(state):
                os.mkdir(os.path.join(state, 'quorvane'))
                pipe = os.path.join(state, 'quorvane', 'launcher.log')
                os.mkfifo(pipe)
                if reader:
                    fd = os.open(pipe, os.O_RDONLY | os.O_NONBLOCK)
                    self.addCleanup(os.close, fd)
                    readers.append(fd)
            return make

        def link_to(target):
            def make(state):
                os.mkdir(os.path.join(state, 'quorvane'))
                os.symlink(target, os.path.join(state, 'quorvane', 'launcher.log'))
            return make

        elsewhere = os.path.join(self.make_folder().root, 'elsewhere')
        with open(elsewhere, 'w') as f:
            f.write('kept\n')
        nowhere = os.path.join(self.make_folder().root, 'nowhere')
        readers = []
        cases = (('/proc', None), ('file', file_as_folder), ('link', link_to(elsewhere)),
                 ('dangling link', link_to(nowhere)), ('named pipe', named_pipe(False)),
                 ('named pipe with a reader', named_pipe(True)))
        for name, make in cases:
            with self.subTest(name):
                folder = self.make_folder()
                state = '/proc' if make is None else folder.state
                if make:
                    make(state)
                dialog = DialogStandIn(folder.root)
                env = folder.env(DISPLAY=':99', PATH=dialog.path(), XDG_STATE_HOME=state)
                env.pop('WAYLAND_DISPLAY', None)
                code, _, _ = run_detached([launcher()], folder.path, env)
                self.assertEqual(code, 0)
                [(caption, text)] = dialog.boxes()
                self.assertTrue(text.endswith('(error 2)'), text)
                with open(elsewhere) as f:
                    self.assertEqual(f.read(), 'kept\n')
                self.assertFalse(os.path.lexists(nowhere))
                for fd in readers:
                    self.assertEqual(os.read(fd, 1), b'', 'the pipe got the entry')

    def test_many_failures_keep_the_log_within_its_bound(self):
        folder = self.make_folder()
        os.makedirs(os.path.join(folder.state, 'quorvane'))
        log = os.path.join(folder.state, 'quorvane', 'launcher.log')
        full = b'an earlier entry\n' * (256 * 1024 // 17)
        with open(log, 'wb') as f:
            f.write(full)
        for _ in range(3):
            self.fail_once(folder)
        with open(log + '.1', 'rb') as f:
            self.assertEqual(f.read(), full)
        self.assertEqual(len(self.entries(log)), 3)
        for path in folder.logs():
            self.assertLessEqual(os.path.getsize(path), 256 * 1024)

    def test_launchers_that_fail_at_once_leave_each_a_whole_entry(self):
        """Into an empty log, and into a full one, which one of them moves
        aside, once: none of the old log is lost. For the full one, all wait
        at the log's lock, held here until each has the log open, so that
        they take their turns at once."""
        full = b'an earlier entry\n' * (256 * 1024 // 17)
        for before in (None, full):
            with self.subTest(full=before is not None):
                self.fail_at_once(before)

    def fail_at_once(self, before):
        folder = self.make_folder()
        log = os.path.join(folder.state, 'quorvane', 'launcher.log')
        holder = None
        if before:
            os.makedirs(os.path.dirname(log))
            with open(log, 'wb') as f:
                f.write(before)
            holder = open(log, 'ab')
            fcntl.flock(holder, fcntl.LOCK_EX)
        env = quiet_env(folder.env())
        launchers = [subprocess.Popen([launcher()], cwd=folder.path, env=env,
                                      stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.PIPE) for _ in range(50)]
        if holder:
            waiting = launchers
            while waiting:
                waiting = [process for process in waiting
                           if process.poll() is None and not self.has_open(process.pid, log)]
            holder.close()
        lines = set()
        for process in launchers:
            _, stderr = process.communicate(timeout=60)
            lines.add(stderr.decode().rstrip('\n'))
        [line] = lines
        if before:
            self.assertEqual(folder.logs(), [log, log + '.1'])
            with open(log + '.1', 'rb') as f:
                self.assertEqual(f.read(), before)
        entries = self.entries(log)
        self.assertEqual(len(entries), 50)
        for entry in entries:
            self.assertEqual(len(entry), 5, entry)
            self.assertEqual(entry[2:], ['Folder: ' + os.path.realpath(folder.path),
                                         'Command: .\\Quorvane', 'Failure: ' + line])

    @staticmethod
    def has_open(pid, path):
        """Whether process `pid` has the file at `path` open."""
        try:
            return any(os.readlink('/proc/%d/fd/%s' % (pid, fd)) == path
                       for fd in os.listdir('/proc/%d/fd' % pid))
        except OSError:
            return False

    def test_a_file_size_limit_costs_neither_the_box_nor_the_log(self):
        """Under `ulimit -f` below what the log would reach, the launcher,
        and the watcher of a game that ends as it starts, each show the box
        and end as they would: the signal that the limit sends ends neither,
        and the log keeps no part of the entry."""
        def limited(size):
            def limit():
                resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
            return limit

        cases = (('the log past the limit', 8192, 4096),
                 ('the limit inside the entry', 4000, 4100))
        for game in (None, launcher('StandInGameWithLibrary')):
            for name, size, limit in cases:
                with self.subTest(name, watcher=game is not None):
                    folder = self.make_folder()
                    if game:
                        shutil.copy(game, os.path.join(folder.path, 'Quorvane'))
                    log = os.path.join(folder.state, 'quorvane', 'launcher.log')
                    os.makedirs(os.path.dirname(log))
                    before = b'x' * (size - 2) + b'\n\n'
                    with open(log, 'wb') as f:
                        f.write(before)
                    dialog = DialogStandIn(folder.root)
                    env = folder.env(DISPLAY=':99', PATH=dialog.path())
                    env.pop('WAYLAND_DISPLAY', None)
                    code, _, _ = run_detached([launcher()], folder.path, env,
                                              preexec_fn=limited(limit))
                    self.assertEqual(code, 0)
                    for pid, status in reap_children().items():
                        self.assertFalse(os.WIFSIGNALED(status), 'the watcher was killed')
                    [(caption, text)] = dialog.boxes()
                    self.assertEqual(caption, 'Quorvane')
                    self.assertIn('stopped as soon as' if game else '(error 2)', text)
                    with open(log, 'rb') as f:
                        self.assertEqual(f.read(), before)

    def test_the_watcher_logs_the_folder_the_game_started_in(self):
        """The game's folder deleted while the game runs: its entry names
        the folder as it was."""
        folder = self.make_folder(game_binary=GAME, subfolder='game')
        where = os.path.realpath(folder.path)
        env = quiet_env(folder.env(gate=True, STAND_IN_EXIT='1'))
        code, _, _ = run_detached([launcher()], folder.path, env)
        self.assertEqual(code, 0)
        self.assertEqual(running_children(), 'running', 'the game is not running')
        shutil.rmtree(folder.path)
        folder.gate.release()
        reap_children()
        [entry] = self.entries(folder.logs()[0])
        self.assertEqual(entry[2:4], ['Folder: ' + where, 'Command: .\\Quorvane'])


class ValgrindTest(LauncherTestCase):
    """The launcher's normal and failure runs under memcheck: no error, no
    leak. The dynamically linked build, so that valgrind can follow the heap."""

    def test_normal_and_failure_runs_are_clean(self):
        cases = [('QuorvaneLauncherShared', True), ('QuorvaneLauncherShared', False),
                 ('LauncherNoCommand', True), ('LauncherNoTitle', True)]
        for program, game in cases:
            with self.subTest(program=program, game=game):
                folder = self.make_folder(game_binary=GAME if game else None)
                code, _, stderr = run_detached(
                    ['valgrind', '--error-exitcode=99', '--leak-check=full',
                     '--errors-for-leak-kinds=definite,indirect,possible', launcher(program)],
                    folder.path, quiet_env(folder.env()))
                self.assertEqual(code, 0, stderr.decode())
                self.assertIn(b'ERROR SUMMARY: 0 errors', stderr)
                self.assertIn(b'All heap blocks were freed', stderr)
                # Under valgrind a spawn that fails looks like a child that
                # ends with 127, so only a started game is counted.
                started = reap_children()
                if program == 'QuorvaneLauncherShared' and game:
                    self.assertEqual(len(started), 1, started)


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--build-dir', required=True)
    options, rest = parser.parse_known_args()
    BUILD = os.path.abspath(options.build_dir)
    GAME = os.path.join(BUILD, 'tests', 'StandInGame')
    become_subreaper()
    unittest.main(argv=[sys.argv[0], '-v', *rest])
