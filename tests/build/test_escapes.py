#!/usr/bin/env python3
"""The host tool's escapers (`GameText escape FORMAT [FIRST]`, the text on
standard input), each read back by its format's own reader, for one table of
hostile values:

- xml: Python's XML parser, as element text and as attribute values in
  double and single quotes;
- shell: sh;
- desktop, desktop-exec: desktop-file-validate passes an entry with the value
  as its Name and the argument in its Exec; GLib's key file reader gives the
  value back, and the argument comes back both by the Exec rules' quoting
  and by GLib's own reading of a command line;
- deb822-line, -wrap, -keep: dpkg-deb builds a package whose control file
  holds them, without a word, and reads each field back; wrapped lines are
  at most 80 characters wide and as full as that allows, and no
  continuation line is " ." followed by text;
- cmake: cmake -P;
- rc: the C++ compiler and windres;
- nsis: makensis, its warnings taken as errors, builds an installer that has
  the value as its Name and, where a define can carry it (tools/Escape.h),
  as a define; under Wine it writes both out.

What a machine lacks is skipped, and the skip says what.

    python3 tests/build/test_escapes.py --tool build/host/tools/GameText
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

# Debian's python3-gi installs for Debian's own Python: a run by another one
# found first in PATH goes on under it.
try:
    from gi.repository import GLib
except ImportError:
    SYSTEM_PYTHON = '/usr/bin/python3'
    if (os.access(SYSTEM_PYTHON, os.X_OK)
            and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON)):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    GLib = None

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.dont_write_bytecode = True  # nothing written into the checkout
sys.path.insert(0, os.path.join(ROOT, 'tests'))
from harness.wine import find_wine  # noqa: E402

TOOL = None

# 120 columns; its first line, wrapped, could be 81 columns wide.
LONG_LINE = ('été ' + ' '.join('wörd%02d' % i for i in range(20)))[:120]
VALUES = [
    ('quotes', 'it\'s "quoted" `cmd` \'single\''),
    ('dollars', '$HOME $(^Name) $$ $0 $INSTDIR $\\"q $\\x $'),
    ('dollars before braces', '${X} $%PATH% $\\n ${U+41} $$\\t'),
    ('at and percent', '@X@ %f %% % 100%'),
    ('markup', '& < > &amp; <![CDATA[x]]> ]]>'),
    ('backslashes', 'C:\\Games\\ \\\\ \\n \\s \\" end\\'),
    ('brackets', '; [ ] ]] ]=] ]==] [=[ # ~ | * ? ( ) un. x]'),
    ('bracket at the end', 'items[0]'),
    ('unicode', 'é 星 Ünïcödé 星のゲーム no\u00a0break'),
    ('long line', LONG_LINE),
    ('long word', 'x' * 100 + ' y'),
    ('paragraphs', '.hidden begins\n\nsecond  paragraph\twith tabs\n \n\n. dot after blank\n'),
    ('blanks at the ends', '  two blanks lead, two trail  '),
    ('tabs', '\tleading\tinner\t'),
    ('line breaks', '\nline one\nline two\n\nline four\n\n'),
    ('carriage returns', '\r\na\r\nb\rc\r'),
    ('empty', ''),
]
# Bytes that only some formats can hold at all.
CONTROL = ('control bytes', 'a\x01b\x1bc\x7f')

ASCII_SPACE = ' \t\n\r\v\f'


def escape(form, text, *first):
    # Bytes, whatever the locale's encoding.
    result = subprocess.run([TOOL, 'escape', form, *(f.encode() for f in first)],
                            input=text.encode(),
                            stdout=subprocess.PIPE, check=True)
    return result.stdout.decode()


def need(*tools):
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        raise unittest.SkipTest('not installed: %s' % ', '.join(missing))


# The Exec rules: an argument in double quotes, with \ before " ` $ \
# inside them, when it holds a reserved character; none of those outside.
EXEC_ARGUMENT = re.compile(r'"((?:[^"`$\\]|\\["`$\\])*)"|([^ \t\n"\'\\><~|&;$*?#()`]+)')


def exec_arguments(value):
    """The arguments of an Exec value (as its string value reads), by the
    desktop entry rules; ValueError where the value breaks them."""
    arguments, position = [], 0
    while position < len(value):
        match = EXEC_ARGUMENT.match(value, position)
        if not match or value[match.end():match.end() + 1] not in ('', ' '):
            raise ValueError('not an argument at %d of %r' % (position, value))
        quoted, plain = match.groups()
        word = re.sub(r'\\(.)', r'\1', quoted) if quoted is not None else plain
        if not re.fullmatch(r'(?:[^%]|%%)*', word, re.S):
            raise ValueError('a field code in %r' % value)
        arguments.append(word.replace('%%', '%'))
        position = match.end() + 1
    return arguments


def lines_of(text):
    return re.split(r'\r\n|\r|\n', text)


def one_line(text):
    return re.sub('[%s]' % ASCII_SPACE, ' ', text).strip(' ')


def paragraphs_of(text):
    """The paragraphs of a body to wrap, each as its words joined by one blank."""
    paragraphs, words = [], []
    for line in lines_of(text) + ['']:
        line = line.strip(ASCII_SPACE)
        line_words = re.split('[%s]+' % ASCII_SPACE, line) if line else []
        if line_words:
            words += line_words
        elif words:
            paragraphs.append(' '.join(words))
            words = []
    return paragraphs


def kept_lines(text):
    """The body's lines as a reader of a kept field shows them: white space at
    their ends gone, empty lines at the ends gone, a "." line after a blank."""
    lines = [line.rstrip(ASCII_SPACE) for line in lines_of(text)]
    while lines and not lines[-1]:
        lines.pop()
    while lines and not lines[0]:
        lines.pop(0)
    return [' ' + line if line.startswith('.') else line for line in lines]


def res_strings(data):
    """The string table of a compiled resource file (.res), by id."""
    strings, position = {}, 0

    def name(at):
        if data[at:at + 2] == b'\xff\xff':
            return struct.unpack_from('<H', data, at + 2)[0], at + 4
        end = at
        while data[end:end + 2] != b'\0\0':
            end += 2
        return data[at:end].decode('utf-16-le'), end + 2

    while position < len(data):
        size, header = struct.unpack_from('<II', data, position)
        kind, at = name(position + 8)
        block, at = name(at)
        at = position + header
        if kind == 6:  # RT_STRING: 16 strings, each after its length
            for index in range(16):
                length = struct.unpack_from('<H', data, at)[0]
                strings[(block - 1) * 16 + index] = data[at + 2:at + 2 + 2 * length].decode(
                    'utf-16-le')
                at += 2 + 2 * length
        position = (position + header + size + 3) & ~3
    return strings


class EscapeTest(unittest.TestCase):
    def setUp(self):
        os.makedirs(os.path.join(ROOT, 'build'), exist_ok=True)
        self.folder = tempfile.mkdtemp(prefix='test-escapes-', dir=os.path.join(ROOT, 'build'))
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def path(self, *names):
        return os.path.join(self.folder, *names)

    def write(self, name, text):
        with open(self.path(name), 'wb') as f:
            f.write(text.encode())
        return self.path(name)

    def run_quietly(self, *command, **options):
        """Runs `command`, which must succeed and print nothing."""
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                **options)
        self.assertEqual((result.returncode, result.stdout.decode(errors='replace')), (0, ''),
                         command)

    def test_xml(self):
        for name, text in VALUES:
            with self.subTest(name):
                escaped = escape('xml', text)
                element = ET.fromstring('<e a="%s" b=\'%s\'>%s</e>' % (escaped, escaped, escaped))
                self.assertEqual([element.get('a'), element.get('b'), element.text or ''],
                                 [text] * 3)

    def test_shell(self):
        for name, text in VALUES + [CONTROL]:
            with self.subTest(name):
                result = subprocess.run(['sh', '-c', 'printf %s ' + escape('shell', text)],
                                        stdout=subprocess.PIPE, check=True)
                self.assertEqual(result.stdout, text.encode())

    def test_desktop(self):
        need('desktop-file-validate')
        if GLib is None:
            self.skipTest('GLib for Python is not installed (python3-gi, gir1.2-glib-2.0)')
        for name, text in VALUES:
            with self.subTest(name):
                entry = self.write('game.desktop', '[Desktop Entry]\nType=Application\n'
                                   'Name=%s\nExec=game %s\n'
                                   % (escape('desktop', text), escape('desktop-exec', text)))
                self.run_quietly('desktop-file-validate', entry)
                keys = GLib.KeyFile()
                keys.load_from_file(entry, GLib.KeyFileFlags.NONE)
                self.assertEqual(keys.get_string('Desktop Entry', 'Name'), text)
                command = keys.get_string('Desktop Entry', 'Exec')
                self.assertEqual(exec_arguments(command), ['game', text])
                # GLib makes a % of each %% before it splits the command.
                self.assertEqual(GLib.shell_parse_argv(command.replace('%%', '%'))[1],
                                 ['game', text])

    def test_deb822(self):
        need('dpkg-deb')
        for name, text in VALUES:
            with self.subTest(name):
                fields = {'X-Line': escape('deb822-line', text),
                          'X-Wrap': escape('deb822-wrap', text, text),
                          'X-Keep': escape('deb822-keep', text, text)}
                os.makedirs(self.path('package', 'DEBIAN'), exist_ok=True)
                self.write(os.path.join('package', 'DEBIAN', 'control'),
                           'Package: game\nVersion: 1\nArchitecture: all\n'
                           'Maintainer: Studio <studio@example.com>\nDescription: game\n'
                           + ''.join('%s: %s\n' % field for field in fields.items())
                           + 'X-End: end\n')
                built = subprocess.run(['dpkg-deb', '--build', self.path('package'),
                                        self.path('game.deb')],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                self.assertEqual((built.returncode, built.stderr.decode(errors='replace')), (0, ''))

                def read(field):
                    return subprocess.run(['dpkg-deb', '-f', self.path('game.deb'), field],
                                          stdout=subprocess.PIPE, check=True
                                          ).stdout.decode()[:-1].split('\n')

                self.assertEqual(read('X-Line'), [one_line(text)])
                for field in ('X-Wrap', 'X-Keep'):
                    first, *lines = read(field)
                    self.assertEqual(first, one_line(text), field)
                    for line in lines:
                        self.assertRegex(line, r'^ (?!\..)', field)
                    self.assertNotIn(' .', lines[:1] + lines[-1:], field)
                wrapped = read('X-Wrap')[1:]
                for line, after in zip(wrapped, wrapped[1:] + [' .']):
                    self.assertRegex(line, r'^( [^\s.]|  \.| \.$)')
                    if ' ' in line.strip():
                        self.assertLessEqual(len(line), 80, line)
                    # Each line as full as it can be.
                    if ' .' not in (line, after):
                        self.assertGreater(len(line) + len(after.split()[0]) + 1, 80, line)
                self.assertEqual(paragraphs_of('\n'.join(' ' if line == ' .' else line
                                                         for line in wrapped)),
                                 paragraphs_of(text))
                self.assertEqual(['' if line == ' .' else line[1:] for line in read('X-Keep')[1:]],
                                 kept_lines(text))

    def test_cmake(self):
        need('cmake')
        for name, text in VALUES + [CONTROL]:
            with self.subTest(name):
                script = self.write('read.cmake', 'set(v %s)\nfile(WRITE out.txt "${v}")\n'
                                    % escape('cmake', text))
                subprocess.run(['cmake', '-P', script], cwd=self.folder, check=True)
                with open(self.path('out.txt'), 'rb') as f:
                    # CMake reads CR LF in a file as LF.
                    self.assertEqual(f.read(), text.replace('\r\n', '\n').encode())

    def test_rc_cxx(self):
        need('g++')
        values = VALUES + [CONTROL]
        source = self.write('values.cpp', '#include <cstdio>\n%s\nint main() {\n%s}\n' % (
            ''.join('static const char v%d[] = %s;\n' % (i, escape('rc', text))
                    for i, (_, text) in enumerate(values)),
            ''.join('  std::printf("%%zu:", sizeof v%d - 1);\n'
                    '  std::fwrite(v%d, 1, sizeof v%d - 1, stdout);\n' % (i, i, i)
                    for i in range(len(values)))))
        subprocess.run(['g++', '-std=c++17', '-Wall', '-Wextra', '-Werror', '-o',
                        self.path('values'), source], check=True)
        printed = subprocess.run([self.path('values')], stdout=subprocess.PIPE,
                                 check=True).stdout
        for name, text in values:
            with self.subTest(name):
                length, _, printed = printed.partition(b':')
                self.assertEqual(printed[:int(length)], text.encode())
                printed = printed[int(length):]

    def test_rc_windres(self):
        windres = 'x86_64-w64-mingw32-windres'
        need(windres)
        values = VALUES + [CONTROL]
        script = self.write('values.rc', 'STRINGTABLE\nBEGIN\n%sEND\n' % ''.join(
            '  %d, %s\n' % (i, escape('rc', text)) for i, (_, text) in enumerate(values)))
        self.run_quietly(windres, '-c', '65001', '-O', 'res', script, self.path('values.res'))
        with open(self.path('values.res'), 'rb') as f:
            strings = res_strings(f.read())
        for i, (name, text) in enumerate(values):
            with self.subTest(name):
                self.assertEqual(strings.get(i), text)

    def test_nsis(self):
        need('makensis')
        installers = []
        for i, (name, text) in enumerate(VALUES):
            with self.subTest(name):
                folder = self.path('installer%d' % i)
                os.makedirs(folder)
                value = escape('nsis', text)
                # A define's value is read again where it is used (Escape.h).
                through_define = not re.search(r'\$([{%]|\\[rnt])', text)
                # makensis puts a default of its own in place of an empty Name.
                written = {'name.txt': '$(^Name)'} if text else {}
                if through_define:
                    written['define.txt'] = '${V}'
                script = self.write('installer.nsi', '''Unicode true
Target amd64-unicode
!define X define
!define V %s
Name %s
OutFile "%s"
RequestExecutionLevel user
SilentInstall silent
Section
%s
SectionEnd
''' % (value, value, os.path.join(folder, 'installer.exe'), ''.join(
                    '  FileOpen $0 "$EXEDIR\\%s" w\n  FileWriteUTF16LE $0 "%s"\n  FileClose $0\n'
                    % item for item in written.items())))
                self.run_quietly('makensis', '-INPUTCHARSET', 'UTF8', '-WX', '-V1', script)
                installers.append((name, text, folder, written))
        try:
            wine = find_wine()
        except RuntimeError as error:
            self.skipTest('%s: the installers were built, not run' % error)
        environment = dict(os.environ, WINEPREFIX=self.path('prefix'), WINEDEBUG='-all',
                           WINEDLLOVERRIDES='mscoree,mshtml=', WINEARCH='win64')
        for name in ('DISPLAY', 'WAYLAND_DISPLAY'):
            environment.pop(name, None)
        wineserver = os.path.join(os.path.dirname(wine), 'wineserver')
        # Ended, and waited for, before the prefix goes: it writes there as it ends.
        self.addCleanup(subprocess.run, [wineserver, '-w'], env=environment, timeout=60)
        self.addCleanup(subprocess.run, [wineserver, '-k'], env=environment, timeout=60)
        # Wine has been seen, once in many runs, to fail making a fresh prefix
        # (tests/harness/wine.py): tried again in a new one. Its errors go to a
        # file: the services it leaves running keep that open.
        for attempt in range(3):
            with open(self.path('wineboot.log'), 'w+b') as log:
                booted = subprocess.run([wine, 'wineboot', '-i'], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=log, timeout=300)
            if booted.returncode == 0:
                break
            subprocess.run([wineserver, '-k'], env=environment, timeout=60)
            subprocess.run([wineserver, '-w'], env=environment, timeout=60)
            shutil.rmtree(environment['WINEPREFIX'], ignore_errors=True)
        with open(self.path('wineboot.log'), 'rb') as log:
            self.assertEqual(booted.returncode, 0, log.read().decode(errors='replace'))
        for name, text, folder, written in installers:
            with self.subTest(name):
                subprocess.run([wine, os.path.join(folder, 'installer.exe')], env=environment,
                               check=True, timeout=120)
                for file in written:
                    with open(os.path.join(folder, file), 'rb') as f:
                        self.assertEqual(f.read().decode('utf-16-le'), text, file)


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--tool', required=True)
    options, rest = parser.parse_known_args()
    TOOL = os.path.abspath(options.tool)
    unittest.main(argv=[sys.argv[0], '-v', *rest])
