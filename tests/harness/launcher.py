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
import subprocess
import sys
import tempfile
import time
import unittest

TESTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The variables that choose the launcher's language (and Wine's), which the
# runner's own settings must not decide for a test.
LANGUAGE_VARIABLES = ('LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'LANG', 'LC_CTYPE', 'HOST_LC_ALL')


def read_expected_texts():
    """The constants of tests/ExpectedTexts.h, which the C++ tests share:
    {name without its k: text}. Adjacent literals are joined, as in C++."""
    with open(os.path.join(TESTS, 'ExpectedTexts.h'), encoding='utf-8') as f:
        source = f.read()
    texts = {}
    # The body is its literals up to the ';' after them: a ';' inside one is
    # text.
    for name, body in re.findall(r'constexpr char k(\w+)\[\]\s*=((?:\s*"(?:[^"\\]|\\.)*")+)\s*;',
                                 source):
        texts[name] = ''.join(ast.literal_eval(literal)
                              for literal in re.findall(r'"(?:[^"\\]|\\.)*"', body))
    return texts


def read_translation(language):
    """The launcher's own texts in `language` (the name of its header in
    res/translations/): {name, without the language's prefix: text}."""
    header = os.path.join(os.path.dirname(TESTS), 'res', 'translations', language + '.h')
    with open(header, encoding='utf-8') as f:
        source = f.read().replace('\\\n', ' ')
    return {name: ''.join(ast.literal_eval(literal)
                          for literal in re.findall(r'"(?:[^"\\]|\\.)*"', body))
            for name, body in re.findall(r'^#define %s_(\w+) (.*)$' % language.upper(), source,
                                         re.M)}


def read_text_list():
    """The list of the launcher's own texts in res/StringIds.h, in its order:
    [(name, string id, the programs that say it: BOTH, WINDOWS or LINUX)]."""
    with open(os.path.join(os.path.dirname(TESTS), 'res', 'StringIds.h'), encoding='utf-8') as f:
        return [(name, int(number), programs) for name, number, programs
                in re.findall(r'X\(L, (\w+), (\d+), (\w+)\)', f.read())]


def read_linux_errors():
    """The Linux layer's descriptions of the system's codes, in English:
    {'LinuxError<code>': description}."""
    return {'LinuxError' + name[len('ERROR_'):]: text
            for name, text in read_translation('en').items() if re.fullmatch(r'ERROR_\d+', name)}


EXPECTED = {**read_expected_texts(), **read_linux_errors()}
TITLE_MISSING = EXPECTED['TitleMissing']
COMMAND_MISSING = EXPECTED['CommandMissing']


def fill(template, **values):
    """`template` with each %NAME% replaced by values[name]."""
    for name, value in values.items():
        template = template.replace('%' + name.upper() + '%', value)
    return template


def program_token(command):
    """The program a command line starts, by CreateProcess's rule, without
    its quotes: what the system's texts name as %1."""
    command = command.lstrip(' \t')
    if command.startswith('"'):
        return command[1:].split('"', 1)[0]
    return re.split('[ \t]', command, 1)[0]


BIDI_CONTROLS = '\u061c\u200e\u200f\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069'


def shown(name):
    """A name as a failure text shows it: its bidirectional controls written
    out (<U+202E>), so that they cannot reorder the rest."""
    return ''.join('<U+%04X>' % ord(c) if c in BIDI_CONTROLS else c for c in name)


def insert(text, *values):
    """`text` of res/translations/ with each %1 to %9 replaced by its value,
    in one pass."""
    return re.sub(r'%([1-9])', lambda m: values[int(m.group(1)) - 1]
                  if int(m.group(1)) <= len(values) else '', text)


def joined(first, second):
    """Two sentences of one text: with a blank between them, but none after
    a full-width stop (Chinese and Japanese)."""
    return first + ('' if first.endswith(('\u3002', '\uff01', '\uff1f')) else ' ') + second


def start_failure(command, folder, reason, code, language='en'):
    """The failure text for a game that could not be started; folder None
    for one that cannot be told. %1 in `reason` names the program. In
    English, from the tests' own copy of the sentences; in another language,
    from its header in res/translations/."""
    command = shown(command)
    folder = None if folder is None else shown(folder)
    reason = reason.replace('%1', program_token(command))
    if language != 'en':
        texts = read_translation(language)
        if folder is None:
            frame = insert(texts['START_FAILURE_UNKNOWN_FOLDER'], command)
        else:
            frame = insert(texts['START_FAILURE'], command, folder)
        return frame + joined(reason, '(error %d)' % code)
    if folder is None:
        return fill(EXPECTED['StartFailureUnknownFolder'], command=command, reason=reason,
                    code=str(code))
    return fill(EXPECTED['StartFailureInFolder'], command=command, folder=folder, reason=reason,
                code=str(code))


def naming_the_log(text, log, language='en'):
    """`text` as its box shows it once the launcher has written the failure
    to the support log at `log`: with a last line that names the log, in
    the box's language."""
    return text + '\n\n' + insert(read_translation(language)['LOG_DETAILS'], log)


def valid_utf8(text):
    """`text` (with undecodable bytes as surrogates) as a dialog tool gets it:
    each byte that is not UTF-8 as U+FFFD."""
    return text.encode('utf-8', 'surrogateescape').decode('utf-8', 'replace')


def log_line(caption, text):
    """What the Linux launcher writes to standard error for a failure: one
    line, its control characters escaped."""
    line = valid_utf8((caption + ': ' if caption else '') + text)
    named = {'\n': '\\n', '\r': '\\r', '\t': '\\t'}
    out = []
    for c in line:
        if c in named:
            out.append(named[c])
        elif ord(c) < 0x20 or ord(c) == 0x7f:
            out.append('\\x%02x' % ord(c))
        elif 0x80 <= ord(c) <= 0x9f or c in BIDI_CONTROLS:
            out.append('\\u%04x' % ord(c))
        else:
            out.append(c)
    return ''.join(out) + '\n'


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


# Children of this process that the launcher did not start (a display, say):
# never waited for here.
HELPERS = set()


def children():
    """This process's children that are not helpers: {pid: state letter}
    ('Z' for one that has ended and awaits its wait)."""
    found = {}
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open('/proc/%s/stat' % pid) as f:
                fields = f.read().rsplit(')', 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == os.getpid() and int(pid) not in HELPERS:
            found[int(pid)] = fields[0]
    return found


def running_children():
    """Whether a child of this process is still running (none has ended
    unwaited either): 'none', 'running' or 'ended'."""
    states = children().values()
    if not states:
        return 'none'
    return 'ended' if 'Z' in states else 'running'


def reap_children(safety_seconds=60):
    """Waits for every child of this process but the helpers to end; returns
    their exit statuses by pid. The limit only keeps a broken test from
    hanging."""
    statuses = {}
    deadline = time.monotonic() + safety_seconds
    while True:
        remaining = children()
        if not remaining:
            return statuses
        for pid in remaining:
            done, status = os.waitpid(pid, os.WNOHANG)
            if done:
                statuses[pid] = status
        if time.monotonic() > deadline:
            raise AssertionError('children still running: the game never ended')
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


# --- Builds and folders -----------------------------------------------------

def kernel_runs_32_bit_programs():
    """Whether this kernel runs 32-bit x86 programs (an x86-64 kernel may be
    built without them), asked of scripts/runs-32-bit.py."""
    script = os.path.join(os.path.dirname(TESTS), 'scripts', 'runs-32-bit.py')
    return subprocess.run([sys.executable, script]).returncode == 0


def find_built(build_dir, name):
    """A program of the build: the launcher at the top, test programs in tests/."""
    for path in (os.path.join(build_dir, name), os.path.join(build_dir, 'tests', name)):
        if os.path.exists(path):
            return path
    raise FileNotFoundError(name)


def project_version(build_dir):
    """The version that project() gives, as the build at `build_dir` has it."""
    with open(os.path.join(build_dir, 'CMakeCache.txt')) as f:
        return re.search(r'^CMAKE_PROJECT_VERSION:STATIC=(.*)$', f.read(), re.M).group(1)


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
        """(caption, text) of each box, from its --title= and --text=, as
        given: what a player copies from the box."""
        boxes = []
        for argument in self.arguments():
            if argument == '--error':
                boxes.append(['', ''])
            elif argument.startswith('--title='):
                boxes[-1][0] = argument[len('--title='):]
            elif argument.startswith('--text='):
                boxes[-1][1] = argument[len('--text='):]
        return [tuple(box) for box in boxes]


class GameFolder:
    """A temporary folder where the launcher runs, with or without the game.
    `subfolder` puts the working folder at that path inside it."""

    def __init__(self, game_binary=None, game_name='Quorvane', subfolder=''):
        self.root = tempfile.mkdtemp(prefix='quorvane-e2e-')
        self.path = os.path.join(self.root, subfolder) if subfolder else self.root
        os.makedirs(self.path, exist_ok=True)
        self.record = os.path.join(self.root, 'game-record')
        # The player's state folder, where the launcher keeps its log: never
        # the runner's.
        self.state = tempfile.mkdtemp(prefix='quorvane-state-')
        self.gate = None
        if game_binary:
            target = os.path.join(self.path, game_name)
            shutil.copy(game_binary, target)
            os.chmod(target, 0o755)

    def env(self, gate=False, **extra):
        """The launcher's environment; with `gate`, the game waits at a gate
        until self.gate.release(). Its language is English, whatever the
        runner's locale, unless `extra` names another (LANG=...)."""
        env = dict(os.environ)
        for name in LANGUAGE_VARIABLES:
            env.pop(name, None)
        env['STAND_IN_RECORD'] = self.record
        env['XDG_STATE_HOME'] = self.state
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
        shutil.rmtree(self.state, ignore_errors=True)

    def logs(self):
        """The launcher's logs in the state folder: their paths, sorted."""
        return sorted(os.path.join(folder, name) for folder, _, names in os.walk(self.state)
                      for name in names if name.startswith('launcher.log'))


def run_detached(command, cwd, env, timeout=60, preexec_fn=None, pass_fds=()):
    """Runs `command` to its end with its output in files, not pipes: a game
    that it starts inherits them, and a pipe would stay open while the game
    runs. Returns (exit code, stdout bytes, stderr bytes)."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        code = subprocess.run(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                              stdout=out, stderr=err, timeout=timeout,
                              preexec_fn=preexec_fn, pass_fds=pass_fds).returncode
        out.seek(0)
        err.seek(0)
        return code, out.read(), err.read()


class LauncherTestCase(unittest.TestCase):
    """Base for end-to-end tests: a fresh game folder for each test."""

    def make_folder(self, **kwargs):
        folder = GameFolder(**kwargs)
        self.addCleanup(folder.cleanup)
        return folder
