"""A private Wine session for tests: its own Wine prefix in a temporary
folder and its own Xvfb display, both gone when the session is closed.

Runs Windows launchers beside a stand-in game, reads the text of each message
box from Wine's msgbox trace and its caption from the X window, and dismisses
the box with a key, as a player would.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from harness.display import Xvfb, xdotool
from harness.launcher import find_built

def find_wine():
    for candidate in ('/usr/lib/wine/wine64', shutil.which('wine64'), shutil.which('wine')):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    raise RuntimeError('Wine is not installed (Debian package wine64)')


def require(*tools):
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        raise RuntimeError('missing tools: %s' % ', '.join(missing))


def decode_trace_string(text):
    """Undoes the escaping of Wine's debugstr_w: \\\\ \\" \\n \\r \\t, and
    \\NNNN (four hex digits) for any other character outside printable ASCII."""
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c != '\\':
            out.append(c)
            i += 1
            continue
        e = text[i + 1]
        code = re.match(r'[0-9a-fA-F]{4}', text[i + 1:])
        if code:
            out.append(chr(int(code.group(0), 16)))
            i += 5
        else:
            out.append({'n': '\n', 'r': '\r', 't': '\t'}.get(e, e))
            i += 2
    return ''.join(out)


def watcher_mark():
    """What marks the command line of the launcher's watcher, as the program
    has it (src/platform/windows/Watcher.cpp)."""
    source = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(
        __file__)))), 'src', 'platform', 'windows', 'Watcher.cpp')
    with open(source, encoding='utf-8') as f:
        return re.search(r'kWatcherMark\[\] = "([^"]+)"', f.read()).group(1)


def read_all(file):
    """All that has been written to `file` so far, as text. Read through a
    descriptor of its own, so the writer's offset is never moved."""
    with open(file.name, 'rb') as f:
        return f.read().decode('utf-8', 'replace')


def box_texts(trace):
    """The text of every message box that the trace shows. Wine cuts a long
    one (at about 300 characters as it writes them): its text then ends
    with TRACE_CUT."""
    return [decode_trace_string(m) + (TRACE_CUT if cut else '') for m, cut in
            re.findall(r'trace:msgbox:MSGBOX_OnInit L"(.*)"(\.\.\.)?$', trace, re.M)]


TRACE_CUT = '\u2026'


def as_traced(expected, traced):
    """The texts `expected` as a trace shows them, by the texts `traced`
    that it showed: one that Wine cut is compared as far as it goes."""
    seen = []
    for i, text in enumerate(expected):
        shown = traced[i] if i < len(traced) else None
        if (text is not None and shown is not None and shown.endswith(TRACE_CUT) and
                len(shown) > 200 and text.startswith(shown[:-1])):
            text = shown
        seen.append(text)
    return seen


def log_lines(trace):
    """Every line that the programs passed to OutputDebugStringA, as the
    trace shows it (bytes beyond ASCII as \\xNN)."""
    return [decode_trace_string(m) for m in
            re.findall(r'debugstr:OutputDebugStringA "(.*)"$', trace, re.M)]


class RunResult:
    def __init__(self, code, texts, captions, trace, keys_lost):
        self.code = code            # exit code, None when it had to be killed
        self.texts = texts          # the text of each box, from the trace
        self.log_lines = log_lines(trace)  # what went to OutputDebugStringA
        self.captions = captions    # the caption of each box that was dismissed
        self.trace = trace
        self.keys_lost = keys_lost  # boxes that had to be dismissed with OK


class WineSession:
    def __init__(self, build_dir):
        """`build_dir` is the Windows build, which holds the PressOk helper."""
        require('Xvfb', 'xdotool')
        self.wine = find_wine()
        self.press_ok = find_built(build_dir, 'PressOk.exe')
        self.root = tempfile.mkdtemp(prefix='quorvane-wine-')
        self.xvfb = None
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _start(self):
        self.xvfb = Xvfb()
        self.env = dict(os.environ)
        self.env.update(DISPLAY=self.xvfb.display, WINEPREFIX=os.path.join(self.root, 'prefix'),
                        WINEDLLOVERRIDES='mscoree,mshtml=', WINEDEBUG='-all', WINEARCH='win64')
        self.env.pop('WAYLAND_DISPLAY', None)
        self._make_prefix()
        # A game that crashes ends at once, as on Windows, and does not wait
        # behind Wine's crash dialog.
        subprocess.run([self.wine, 'reg', 'add', r'HKCU\Software\Wine\WineDbg', '/v',
                        'ShowCrashDialog', '/t', 'REG_DWORD', '/d', '0', '/f'], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120,
                       check=True)
        # A persistent wineserver keeps each run quick.
        subprocess.run([self._wineserver(), '-p'], env=self.env, timeout=60)

    def _make_prefix(self, attempts=3):
        """Makes the session's prefix. Wine's loader has been seen, once in
        many runs, to crash while it set up a fresh prefix (wineboot's exit
        status 53, "could not load kernel32.dll"): a try that fails is shown
        and made again in a new prefix."""
        for attempt in range(1, attempts + 1):
            # Into a file, not a pipe: the services that wineboot leaves
            # running keep its standard error, and would die writing to a
            # pipe that nobody reads any more.
            with tempfile.TemporaryFile() as err:
                code = subprocess.run([self.wine, 'wineboot', '-i'], env=self.env,
                                      stdout=subprocess.DEVNULL, stderr=err,
                                      timeout=300).returncode
                if code == 0:
                    return
                err.seek(0)
                error = err.read().decode('utf-8', 'replace').strip()
            if attempt == attempts:
                raise RuntimeError('wineboot failed %d times; the last with exit status %d:\n%s'
                                   % (attempts, code, error))
            print('wineboot failed with exit status %d, tried again in a new prefix:\n%s'
                  % (code, error), file=sys.stderr)
            self._end_server()
            shutil.rmtree(self.env['WINEPREFIX'], ignore_errors=True)

    def _end_server(self):
        """Ends the prefix's wineserver and every Wine process in it, and
        returns once the server is gone."""
        subprocess.run([self._wineserver(), '-k'], env=self.env, timeout=60)
        subprocess.run([self._wineserver(), '-w'], env=self.env, timeout=60)

    def _wineserver(self):
        for candidate in (os.path.join(os.path.dirname(self.wine), 'wineserver'),
                          shutil.which('wineserver')):
            if candidate and os.access(candidate, os.X_OK):
                return candidate
        raise RuntimeError('wineserver not found')

    def close(self):
        if self.xvfb is not None:
            try:
                self._end_server()
            except Exception:
                pass
            self.xvfb.stop()
        shutil.rmtree(self.root, ignore_errors=True)

    def processes_with_environment(self, entry):
        """The processes running now whose environment holds `entry`
        ("NAME=value"), by pid, with their command lines."""
        found = {}
        wanted = entry.encode('utf-8', 'surrogateescape')
        for pid in filter(str.isdigit, os.listdir('/proc')):
            try:
                with open('/proc/%s/environ' % pid, 'rb') as f:
                    if wanted not in f.read().split(b'\0'):
                        continue
                with open('/proc/%s/cmdline' % pid, 'rb') as f:
                    found[int(pid)] = f.read().replace(b'\0', b' ').decode('utf-8', 'replace')
            except OSError:
                continue
        return found

    def local_app_data(self):
        """The prefix's %LOCALAPPDATA%, as a Linux path."""
        users = os.path.join(self.env['WINEPREFIX'], 'drive_c', 'users')
        for user in sorted(os.listdir(users)):
            local = os.path.join(users, user, 'AppData', 'Local')
            if user != 'Public' and os.path.isdir(local):
                return local
        raise RuntimeError('the prefix has no AppData\\Local')

    def logs(self):
        """The launcher's logs in the prefix's %LOCALAPPDATA%: their paths,
        sorted."""
        return sorted(os.path.join(folder, name)
                      for folder, _, names in os.walk(self.local_app_data())
                      for name in names if name.startswith('launcher.log'))

    def forget_logs(self):
        """Removes the launcher's logs, so that the next run's is the only
        one."""
        for log in self.logs():
            os.unlink(log)

    def windows_name(self, path):
        """The Windows name of a path inside the prefix's C: drive."""
        drive = os.path.join(self.env['WINEPREFIX'], 'drive_c')
        return 'C:' + path[len(drive):].replace('/', '\\')

    def windows_path(self, path):
        """The Windows name of a Linux path, through Wine's Z: drive."""
        return 'Z:' + os.path.realpath(path).replace('/', '\\')

    def _xdotool(self, *args):
        return xdotool(self.env['DISPLAY'], *args)

    def _boxes(self, window_class):
        """The visible windows of the program, but for its input-method window."""
        windows = self._xdotool('search', '--onlyvisible', '--class',
                                '^%s$' % re.escape(window_class)).split()
        names = {w: self._xdotool('getwindowname', w).rstrip('\n') for w in windows}
        return {w: name for w, name in names.items() if name != 'Default IME'}

    def _dismiss(self, window, key, attempt):
        """Dismisses the box in `window` with `key`. Returns False when it had
        to press the box's OK button instead. On a display without a window
        manager, Wine has been seen to deliver no key to a box however long one
        waits (after a console program had run, say), while a press of its
        button always arrives."""
        if attempt == 0:
            # --sync returns once the box has the input focus, so the key
            # reaches it as a player's would.
            self._xdotool('windowfocus', '--sync', window)
            self._xdotool('key', key)
            return True
        subprocess.run([self.wine, self.press_ok], env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60)
        return False

    def run(self, exe, folder, args=(), env=None, dismiss='Return', timeout=60,
            closed_output=False, on_box=None, until_gone=None, on_exit=None):
        """Runs `exe` (a path inside `folder`) with `folder` as its current
        folder. Each box that appears is dismissed with the key `dismiss`;
        should it stay a few seconds more, its OK button is pressed. With
        `closed_output` the program starts with standard output and error
        closed, and the trace (so the texts) is not seen. `on_box`, when
        given, is called with each box's window before it is dismissed.
        With `until_gone`, an environment entry ("NAME=value") of the run's,
        the run goes on after the program has ended until no process holds
        that entry any more: the launcher's watcher and the game it started
        have ended too, and their boxes are seen; `on_exit`, when given, is
        called once the program itself has ended. Returns a RunResult, whose
        code is the program's own."""
        run_env = dict(self.env)
        run_env.update(env or {})
        run_env['WINEDEBUG'] = '-all,+msgbox,+debugstr'
        window_class = os.path.basename(exe).lower()
        captions = {}  # window id: caption, in the order the boxes appeared
        last_dismissed = {}
        attempts = {}
        keys_lost = 0
        with tempfile.NamedTemporaryFile() as err, tempfile.TemporaryFile() as out:
            command = [self.wine, exe, *args]
            if closed_output:
                command = ['/bin/sh', '-c', 'exec "$@" >&- 2>&-', 'sh', *command]
            process = subprocess.Popen(command, cwd=folder, env=run_env,
                                       stdin=subprocess.DEVNULL, stdout=out, stderr=err)
            deadline = time.monotonic() + timeout

            exited = False

            def running():
                nonlocal exited
                if process.poll() is None:
                    return True
                if not exited and on_exit is not None:
                    on_exit()
                exited = True
                return until_gone is not None and bool(self.processes_with_environment(until_gone))

            while running() and time.monotonic() < deadline:
                for window, name in self._boxes(window_class).items():
                    captions.setdefault(window, name)
                    # A key is sent once the box has set itself up, which its
                    # trace line tells (when the trace can be seen at all).
                    if not closed_output and len(box_texts(read_all(err))) < len(captions):
                        continue
                    if on_box is not None and window not in attempts:
                        on_box(window)
                    if time.monotonic() - last_dismissed.get(window, 0) > 3:
                        if not self._dismiss(window, dismiss, attempts.get(window, 0)):
                            keys_lost += 1
                        attempts[window] = attempts.get(window, 0) + 1
                        last_dismissed[window] = time.monotonic()
                time.sleep(0.1)
            code = process.poll()
            if code is None:
                process.kill()
                process.wait()
            trace = read_all(err)
        if keys_lost:
            print('(%s: the key was lost; OK was pressed instead)' % os.path.basename(exe),
                  file=sys.stderr)
        return RunResult(code, box_texts(trace), list(captions.values()), trace, keys_lost)
