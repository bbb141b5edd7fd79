"""Checks of the build itself, run after the Linux and Windows test builds:

- the Linux string table and the Windows one, read back from the .exe, hold
  the same studio's texts for every launcher, the product's and the tests';
  the Windows program has the launcher's sentences in every language, under
  the language ids Windows asks for;
- every language has every text, with the English inserts and codes;
- two clean builds of the same sources, in two folders whose names have
  blanks and characters beyond ASCII, give byte-identical executables for
  every preset that ships one;
- the committed icons are what res/make_icon.py draws;
- scripts/package.sh, run with the game's files and a throwaway signing
  certificate in two copies of the sources, gives the same .deb, .tar.gz,
  .zip and installer from both; each holds the launcher and the game in its
  place; the .deb passes lintian and the desktop validators, and its desktop entry,
  started by gio, starts the game in its folder; the signature verifies,
  comes off whole, and the signed program shows the same box under Wine;
  the Windows installer, signed with its uninstaller, installs under Wine
  into a folder of a name with blanks and a letter beyond ASCII, its
  Start-menu shortcut starts the game there, and its uninstaller leaves
  nothing behind;
- a game file whose texts hold what the packages' formats take for their
  own (quotes, "$", "${...}", "@...@", "&", "<>", "\\", "%", ";", brackets
  across paragraphs, "]==]", a name beginning with "un.") comes out of all
  four packages as the studio wrote it, each text read back by its format's
  reader: the string table and version blocks, the .deb's control,
  copyright and changelog, both menu entries, AppStream, the signatures and
  the installer's "Apps" entry; its release day dates them all;
- a build after a change rebuilds what the change reaches: a new version or
  manifest every launcher, product and test ones; a new text only what
  compiles the texts, never the core.

    test_builds.py --host build/host --windows build/windows-x64
"""

import argparse
import datetime
import hashlib
import io
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from harness.launcher import (EXPECTED, DialogStandIn, kernel_runs_32_bit_programs,
                              naming_the_log, project_version, read_text_list, read_translation,
                              start_failure)
from harness.resources import version_block, wrestool
from harness.wine import WineSession, as_traced

HOST = None
WINDOWS = None
WORK = os.path.join(ROOT, 'build', 'build-checks')
# What a build reads: the sources and the build description, nothing else.
SOURCES = ['CMakeLists.txt', 'CMakePresets.json', 'cmake', 'examples', 'res', 'scripts', 'src',
           'tools']


def linux_table(program):
    """{id: text bytes} as a Linux launcher's string table holds them."""
    data = subprocess.run([program], capture_output=True, check=True).stdout
    table, offset = {}, 0
    while offset < len(data):
        end = data.index(b'\n', offset)
        number, length = map(int, data[offset:end].split())
        text = data[end + 1:end + 1 + length]
        offset = end + 2 + length
        if text:
            table[number] = text
    return table


def string_blocks(exe):
    """[(block, language id)] of the executable's string table."""
    listing = subprocess.run(['wrestool', '-l', '--type=6', exe], capture_output=True,
                             text=True, check=True).stdout
    return [(int(block), int(language)) for block, language in
            re.findall(r'--name=(\d+) --language=(\d+)', listing)]


def string_block(exe, block, language):
    """{id: text bytes, UTF-8} of one block of sixteen ids in one language."""
    data = wrestool(exe, '--type=6', '--name=%d' % block, '--language=%d' % language)
    table, offset, index = {}, 0, 0
    while offset + 2 <= len(data) and index < 16:
        length = int.from_bytes(data[offset:offset + 2], 'little')
        text = data[offset + 2:offset + 2 + 2 * length].decode('utf-16-le', 'surrogatepass')
        if text:
            table[(block - 1) * 16 + index] = text.encode('utf-8', 'surrogatepass')
        offset += 2 + 2 * length
        index += 1
    return table


def windows_table(exe):
    """{id: text bytes, UTF-8} of the studio's texts (ids below 16), as the
    executable's string table holds them."""
    table = {}
    for block, language in string_blocks(exe):
        if block == 1:
            table.update(string_block(exe, block, language))
    return table


class StringTableTest(unittest.TestCase):

    def test_both_builds_compile_the_same_texts(self):
        launchers = [('StringTable', 'QuorvaneLauncher.exe')]
        for path in sorted(os.listdir(os.path.join(HOST, 'tests'))):
            name = re.fullmatch(r'StringTable(\w+)', path)
            if name:
                launchers.append((path, os.path.join('tests', 'Launcher%s.exe' % name.group(1))))
        self.assertGreater(len(launchers), 10)
        for dump, exe in launchers:
            with self.subTest(exe):
                linux = linux_table(os.path.join(HOST, 'tests', dump))
                self.assertEqual(windows_table(os.path.join(WINDOWS, exe)), linux)
                if dump == 'StringTable':
                    self.assertEqual(linux, {3: b'.\\Quorvane', 4: b'Quorvane'})

    def test_the_windows_program_has_the_sentences_in_every_language(self):
        # Each language's table under the language ids that Windows asks
        # for; English, for the log, also under ids of its own.
        languages = {0x0409: 'en', 0x0804: 'zh_CN', 0x1004: 'zh_CN', 0x0404: 'zh_TW',
                     0x0C04: 'zh_TW', 0x1404: 'zh_TW', 0x19: 'ru', 0x0A: 'es', 0x16: 'pt_BR',
                     0x07: 'de', 0x11: 'ja', 0x0C: 'fr', 0x12: 'ko', 0x15: 'pl', 0x1F: 'tr'}
        exe = os.path.join(WINDOWS, 'QuorvaneLauncher.exe')
        blocks = string_blocks(exe)

        def table(language, first, last):
            """The strings with ids from `first` to `last` in `language`."""
            found = {}
            for block in range(first // 16 + 1, last // 16 + 2):
                if (block, language) in blocks:
                    found.update(string_block(exe, block, language))
            return {i: text for i, text in found.items() if first <= i <= last}

        # Those that the Windows program says, and no other.
        said = [(name, number) for name, number, programs in read_text_list()
                if programs != 'LINUX']
        first = min(n for _, n in said)
        # Each block that holds one of them holds it in every language.
        for block in sorted({n // 16 + 1 for _, n in said}):
            self.assertEqual(sorted(language for b, language in blocks if b == block),
                             sorted(languages))
        for language, name in languages.items():
            with self.subTest(name):
                texts = read_translation(name)
                self.assertEqual(table(language, first, LOG_OFFSET - 1),
                                 {n: texts[text].encode() for text, n in said})
        english = read_translation('en')
        self.assertEqual({language for b, language in blocks if b > LOG_OFFSET // 16}, {0x0409})
        self.assertEqual(table(0x0409, LOG_OFFSET, 2 * LOG_OFFSET),
                         {LOG_OFFSET + n: english[text].encode() for text, n in said})


class ManifestTest(unittest.TestCase):
    """What the Windows launcher's manifest asks of Windows, read back from
    the executable."""

    def test_the_manifest_asks_for_utf_8_and_long_paths(self):
        manifest = ET.fromstring(wrestool(os.path.join(WINDOWS, 'QuorvaneLauncher.exe'),
                                          '--type=24', '--name=1'))
        settings = manifest.find('{urn:schemas-microsoft-com:asm.v3}application/'
                                 '{urn:schemas-microsoft-com:asm.v3}windowsSettings')
        self.assertIsNotNone(settings)
        # Each element in the namespace that Windows reads it from.
        self.assertEqual(
            {element.tag: element.text for element in settings if 'dpi' not in element.tag},
            {'{http://schemas.microsoft.com/SMI/2019/WindowsSettings}activeCodePage': 'UTF-8',
             '{http://schemas.microsoft.com/SMI/2016/WindowsSettings}longPathAware': 'true'})


# The ids of the log's English copies: each text's own plus this.
with open(os.path.join(ROOT, 'res', 'StringIds.h'), encoding='utf-8') as f:
    LOG_OFFSET = int(re.search(r'#define IDS_LOG_SENTENCES (\d+)', f.read()).group(1))


def copy_sources(where, with_tests=False):
    shutil.rmtree(where, ignore_errors=True)
    os.makedirs(where)
    for name in SOURCES + (['tests'] if with_tests else []):
        source = os.path.join(ROOT, name)
        if os.path.isdir(source):
            shutil.copytree(source, os.path.join(where, name))
        else:
            shutil.copy(source, where)
    return where


def build(source, preset):
    """Builds the launcher with `preset` in `source`; returns its path."""
    subprocess.run(['cmake', '--preset', preset, '-DBUILD_TESTING=OFF'], cwd=source, check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(['cmake', '--build', '--preset', preset, '--target', 'QuorvaneLauncher'],
                   cwd=source, check=True, stdout=subprocess.DEVNULL)
    name = 'QuorvaneLauncher' + ('.exe' if preset.startswith('windows') else '')
    return os.path.join(source, 'build', preset, name)


def digest(path):
    with open(path, 'rb') as f:
        return hashlib.sha256(f.read()).hexdigest()


class WindowsBuildTest(unittest.TestCase):
    """The 32-bit Windows launcher, built in two folders of other names: the
    same bytes; then, in the second, a change reaches every launcher."""

    @classmethod
    def setUpClass(cls):
        # The Linux and 64-bit Windows launchers, as the release builds make
        # them, are compared in the packages of PackageTest, built in two
        # such folders; here the 32-bit one, which no package holds.
        first = copy_sources(os.path.join(WORK, 'Mes Projets \u00e9t\u00e9', 'quorvane'), True)
        cls.second = copy_sources(os.path.join(WORK, 'other place \u30b2\u30fc\u30e0', 'q 2'), True)
        cls.digests = [digest(build(source, 'windows-x86')) for source in (first, cls.second)]

    def test_two_builds_in_folders_of_other_names_give_the_same_bytes(self):
        self.assertEqual(self.digests[0], self.digests[1])

    def test_a_changed_version_or_manifest_reaches_every_launcher(self):
        # The second tree, with the test launchers too: the launcher's own
        # sources are compiled already.
        source = self.second
        subprocess.run(['cmake', '--preset', 'windows-x86', '-DBUILD_TESTING=ON'], cwd=source,
                       check=True, stdout=subprocess.DEVNULL)
        rebuild(source, 'windows-x86')
        build = os.path.join(source, 'build', 'windows-x86')
        launchers = [os.path.join(build, 'QuorvaneLauncher.exe')] + [
            os.path.join(build, 'tests', name) for name in os.listdir(os.path.join(build, 'tests'))
            if re.fullmatch(r'Launcher\w+\.exe', name)]
        self.assertGreater(len(launchers), 10)
        # Each change on its own: a new version rebuilds the manifest too.
        edit(os.path.join(source, 'res', 'launcher.manifest.in'), r'<assembly ',
             '<!-- changed -->\n<assembly ')
        rebuild(source, 'windows-x86')
        for exe in launchers:
            with self.subTest(os.path.basename(exe)):
                manifest = wrestool(exe, '--type=24', '--name=1').decode()
                self.assertIn('<!-- changed -->', manifest)
        # The launcher's own version is the file's; the game file's, the
        # product's.
        edit(os.path.join(source, 'CMakeLists.txt'), r'(project\(\w+ VERSION )[\d.]+',
             r'\g<1>2.3.4.5')
        edit(os.path.join(source, 'examples', 'quorvane', 'game.json'),
             r'"version": "[^"]*"', '"version": "7.8.9-rc.1"')
        rebuild(source, 'windows-x86')
        for exe in launchers:
            with self.subTest(os.path.basename(exe)):
                self.assertEqual(version_block(exe), ([2, 3, 4, 5], [7, 8, 9, 2]))
                strings = wrestool(exe, '--type=16').decode('utf-16-le', 'replace')
                self.assertRegex(strings, r'FileVersion\x00+2\.3\.4\.5\x00')
                self.assertRegex(strings, r'ProductVersion\x00+7\.8\.9\.2-rc\.1\x00')
                manifest = wrestool(exe, '--type=24', '--name=1').decode()
                self.assertIn('name="com.quorvane.Quorvane" version="2.3.4.5"', manifest)


def edit(path, old, new):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    changed = re.sub(old, new, text, count=1)
    assert changed != text, 'nothing to change in %s' % path
    with open(path, 'w', encoding='utf-8') as f:
        f.write(changed)


def rebuild(source, preset):
    """Builds every target of `preset` in `source` again; returns what the
    build printed."""
    return subprocess.run(['cmake', '--build', '--preset', preset], cwd=source, check=True,
                          capture_output=True, text=True).stdout


class IncrementalBuildTest(unittest.TestCase):
    """A build after a change rebuilds exactly what the change reaches."""

    def test_a_changed_text_rebuilds_only_what_compiles_the_texts(self):
        source = copy_sources(os.path.join(WORK, 'incremental-release'))
        build(source, 'release')
        edit(os.path.join(source, 'examples', 'quorvane', 'game.json'), r'"name": "Quorvane"',
             '"name": "Quorvane!"')
        output = rebuild(source, 'release')
        compiled = re.findall(r'Building CXX object (\S+)', output)
        self.assertEqual([path for path in compiled if 'OwnModule' not in path], [], output)
        self.assertTrue(compiled, output)


class TranslationTest(unittest.TestCase):
    """The launcher's own texts in every language it speaks."""

    def test_every_language_has_every_text_with_the_english_inserts(self):
        folder = os.path.join(ROOT, 'res', 'translations')
        languages = sorted(name[:-2] for name in os.listdir(folder) if name.endswith('.h'))
        self.assertGreaterEqual(len(languages), 10)
        english = read_translation('en')
        self.assertEqual(sorted(english), sorted(name for name, _, _ in read_text_list()))
        for language in languages:
            texts = read_translation(language)
            with self.subTest(language):
                self.assertEqual(list(texts), list(english))
                for name, text in texts.items():
                    self.assertEqual(sorted(re.findall(r'%\d', text)),
                                     sorted(re.findall(r'%\d', english[name])), name)
                    self.assertTrue(text.strip(), name)
                    # The codes that support searches for read the same.
                    for code in re.findall(r'\(error [A-Z_]+\)', english[name]):
                        self.assertIn(code, text, name)
                # The launcher reads a text of its string table (on Linux too)
                # up to 254 bytes; the Linux layer's own descriptions and
                # explanations, from ERROR_2 on in the list, it reads whole.
                listed = read_text_list()
                layers_own = [name for name, _, _ in listed].index('ERROR_2')
                for name, _, _ in listed[:layers_own]:
                    self.assertLessEqual(len(texts[name].encode()), 254, name)

    def test_french_sets_its_quotes_and_high_marks_apart_with_no_break_spaces(self):
        # French puts a blank inside « » and before ; : ! ?, and the texts
        # make it a no-break space (U+00A0), so that no line of a box begins
        # with the mark: never a plain blank, nor none, nor the narrow one
        # (U+202F), which some of the dialog tools' fonts lack. A drive's
        # colon (C:\) and a script's "#!" are codes, not punctuation.
        broken = re.compile(r'«(?!\u00a0)|(?<!\u00a0)»|(?<!\u00a0)[;?]|(?<!\u00a0):(?!\\)'
                            r'|(?<![\u00a0#])!|\u202f')
        texts = read_translation('fr')
        self.assertEqual(sorted(texts), sorted(read_translation('en')))
        for name, text in texts.items():
            self.assertEqual(['...%s...' % text[max(0, m.start() - 12):m.end() + 12]
                              for m in broken.finditer(text)], [], name)

    def test_both_builds_compile_in_every_language(self):
        folder = os.path.join(ROOT, 'res', 'translations')
        languages = {name[:-2] for name in os.listdir(folder) if name.endswith('.h')}
        with open(os.path.join(ROOT, 'res', 'launcher.rc'), encoding='utf-8') as f:
            windows = set(re.findall(r'#include "translations/(\w+)\.h"', f.read()))
        with open(os.path.join(ROOT, 'src', 'platform', 'linux', 'text', 'Translations.cpp'),
                  encoding='utf-8') as f:
            linux = set(re.findall(r'#include "translations/(\w+)\.h"', f.read()))
        self.assertEqual(windows, languages)
        self.assertEqual(linux, languages)


class IconTest(unittest.TestCase):

    def test_the_committed_icons_are_what_the_script_draws(self):
        drawn = os.path.join(WORK, 'icons')
        shutil.rmtree(drawn, ignore_errors=True)
        subprocess.run([sys.executable, os.path.join(ROOT, 'res', 'make_icon.py'), '--out', drawn],
                       check=True, stdout=subprocess.DEVNULL)
        names = [os.path.relpath(os.path.join(folder, name), drawn)
                 for folder, _, files in os.walk(drawn) for name in files]
        self.assertEqual(len(names), 8)
        for name in names:
            with self.subTest(name):
                self.assertEqual(digest(os.path.join(drawn, name)),
                                 digest(os.path.join(ROOT, 'res', name)))


def make_signing_certificate(folder, studio='Quorvane Studio', valid_from=None):
    """A throwaway certificate authority and a code-signing certificate that
    it issued to `studio`, as a PKCS#12 file with a password file. Returns
    (p12, password file, CA certificate). Both are valid from now for 30
    days; from `valid_from` (a datetime.date) when given, until 30 days
    after it or after today, whichever is later: for a signing time that
    may lie in the past."""
    def openssl(*args):
        subprocess.run(['openssl', *args], cwd=folder, check=True, capture_output=True)
    with open(os.path.join(folder, 'password'), 'w') as f:
        f.write('not a secret\n')
    with open(os.path.join(folder, 'signing.ext'), 'w') as f:
        f.write('basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n'
                'extendedKeyUsage=codeSigning\n')
    openssl('req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', 'ca.key', '-out', 'ca.crt',
            '-days', '30', '-subj', '/CN=%s Test CA' % studio,
            '-addext', 'basicConstraints=critical,CA:TRUE',
            '-addext', 'keyUsage=critical,keyCertSign,cRLSign')
    openssl('req', '-newkey', 'rsa:2048', '-nodes', '-keyout', 'signing.key', '-out', 'signing.csr',
            '-subj', '/CN=' + studio)
    openssl('x509', '-req', '-in', 'signing.csr', '-CA', 'ca.crt', '-CAkey', 'ca.key',
            '-set_serial', '7', '-days', '30', '-extfile', 'signing.ext', '-out', 'signing.crt')
    if valid_from is not None:
        # Both again, from the same keys, with openssl ca: the one command of
        # this OpenSSL that sets the first day.
        last = max(valid_from, datetime.date.today()) + datetime.timedelta(days=30)
        dates = ['-startdate', valid_from.strftime('%Y%m%d000000Z'),
                 '-enddate', last.strftime('%Y%m%d000000Z')]
        with open(os.path.join(folder, 'ca.cnf'), 'w') as f:
            f.write('[ca]\ndefault_ca = test_ca\n'
                    '[test_ca]\ndatabase = index.txt\nnew_certs_dir = .\nserial = serial\n'
                    'default_md = sha256\npolicy = any_name\nunique_subject = no\n'
                    '[any_name]\ncommonName = supplied\n'
                    '[ca_ext]\nbasicConstraints = critical,CA:TRUE\n'
                    'keyUsage = critical,keyCertSign,cRLSign\n')
        with open(os.path.join(folder, 'index.txt'), 'w') as f:
            pass
        with open(os.path.join(folder, 'serial'), 'w') as f:
            f.write('07\n')
        openssl('req', '-new', '-key', 'ca.key', '-out', 'ca.csr', '-subj',
                '/CN=%s Test CA' % studio)
        openssl('ca', '-batch', '-config', 'ca.cnf', '-selfsign', '-keyfile', 'ca.key', '-in',
                'ca.csr', '-out', 'ca.crt', '-extensions', 'ca_ext', '-notext', *dates)
        openssl('ca', '-batch', '-config', 'ca.cnf', '-cert', 'ca.crt', '-keyfile', 'ca.key',
                '-in', 'signing.csr', '-out', 'signing.crt', '-extfile', 'signing.ext',
                '-notext', *dates)
    openssl('pkcs12', '-export', '-out', 'signing.p12', '-inkey', 'signing.key', '-in',
            'signing.crt', '-certfile', 'ca.crt', '-passout', 'file:password')
    return tuple(os.path.join(folder, name) for name in ('signing.p12', 'password', 'ca.crt'))


def package(source, epoch, *definitions):
    """Runs scripts/package.sh in `source`; returns {file name: path} of the
    packages it made."""
    env = dict(os.environ, SOURCE_DATE_EPOCH=str(epoch))
    subprocess.run(['bash', 'scripts/package.sh', *definitions], cwd=source, env=env, check=True,
                   stdout=subprocess.DEVNULL)
    folder = os.path.join(source, 'build', 'packages')
    return {name: os.path.join(folder, name) for name in os.listdir(folder)
            if not name.endswith('.sha256')}


# The empty folders of the studio's game.
EMPTY_FOLDERS = ('Mods', 'saves/slot1', 'Saved/Config')


def glibc_loader():
    """The system's glibc loader, as the stand-in game names it."""
    with open(os.path.join(HOST, 'tests', 'StandInGame'), 'rb') as f:
        program = f.read()
    return re.search(rb'(/[\w/.-]*ld-linux[\w.-]*\.so\.\d)\0', program).group(1).decode()


class PackageTest(unittest.TestCase):
    """scripts/package.sh as a studio runs it: with the game's files and a
    signing certificate, from two copies of the sources."""

    @classmethod
    def setUpClass(cls):
        work = os.path.join(WORK, 'packages')
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        cls.p12, cls.password, cls.ca = make_signing_certificate(work)
        # The studio's game, a build for each system, with the modes a studio
        # may leave: a program and a data file only its owner may use, and a
        # library as gcc writes it (0755). A game is shipped stripped, as the
        # launcher is.
        cls.linux_game = os.path.join(work, 'linux game')
        cls.windows_game = os.path.join(work, 'windows game')
        for folder in (cls.linux_game, cls.windows_game):
            os.makedirs(os.path.join(folder, 'data'))
            with open(os.path.join(folder, 'data', 'level1.dat'), 'w') as f:
                f.write('the first level\n')
            os.chmod(os.path.join(folder, 'data', 'level1.dat'), 0o600)
            # A "$", which the installer's script would take for a variable.
            with open(os.path.join(folder, 'data', '$INSTDIR.dat'), 'w') as f:
                f.write('a name with a dollar\n')
        os.makedirs(os.path.join(cls.linux_game, 'lib'))
        subprocess.run(['strip', '-o', os.path.join(cls.linux_game, 'Quorvane'),
                        os.path.join(HOST, 'tests', 'StandInGame')], check=True)
        os.chmod(os.path.join(cls.linux_game, 'Quorvane'), 0o700)
        subprocess.run(['strip', '--strip-unneeded', '-o',
                        os.path.join(cls.linux_game, 'lib', 'libquorvanestandin.so'),
                        os.path.join(HOST, 'tests', 'libquorvanestandin.so')], check=True)
        os.chmod(os.path.join(cls.linux_game, 'lib', 'libquorvanestandin.so'), 0o755)
        shutil.copy(os.path.join(WINDOWS, 'tests', 'StandInGame.exe'),
                    os.path.join(cls.windows_game, 'Quorvane.exe'))
        # What real games hold too: empty folders; a glibc loader of the
        # game's own, which a start script runs, marked to be run; a link to
        # a file that is not there; and, as a folder that serves both
        # systems does, the other system's program of the command's name.
        for folder in (cls.linux_game, cls.windows_game):
            for empty in EMPTY_FOLDERS:
                os.makedirs(os.path.join(folder, empty))
        loader = os.path.join(cls.linux_game, 'lib', 'ld-linux-x86-64.so.2')
        shutil.copy(glibc_loader(), loader)
        os.chmod(loader, 0o755)
        with open(os.path.join(cls.linux_game, 'start.sh'), 'w') as f:
            f.write('#!/bin/sh\ncd "$(dirname "$0")"\n'
                    'exec ./lib/ld-linux-x86-64.so.2 ./Quorvane "$@"\n')
        os.chmod(os.path.join(cls.linux_game, 'start.sh'), 0o700)
        os.symlink('/etc/quorvane/config.ini', os.path.join(cls.linux_game, 'config.ini'))
        shutil.copy(os.path.join(cls.windows_game, 'Quorvane.exe'), cls.linux_game)
        shutil.copy(os.path.join(cls.linux_game, 'Quorvane'), cls.windows_game)
        # After the certificate: a signing time at which it is valid.
        cls.epoch = int(time.time())
        definitions = ['-DQUORVANE_LINUX_GAME_DIR=' + cls.linux_game,
                       '-DQUORVANE_WINDOWS_GAME_DIR=' + cls.windows_game,
                       '-DQUORVANE_SIGN_PKCS12=' + cls.p12,
                       '-DQUORVANE_SIGN_PASSWORD_FILE=' + cls.password]
        cls.source = copy_sources(os.path.join(work, 'Studio S\u00e4pp', 'quorvane'))
        cls.first = package(cls.source, cls.epoch, *definitions)
        # The second copy is given the example game file that the first
        # takes when none is given.
        second = copy_sources(os.path.join(work, '\u5225\u306e\u5834\u6240', 'q 2'))
        cls.second = package(second, cls.epoch, *definitions, '--game',
                             os.path.join(second, 'examples', 'quorvane', 'game.json'))
        # Once its packages are made, the second copy's build trees serve the
        # tests that package other game folders or install elsewhere: built
        # once, they are configured again and compile nothing.
        cls.second_source = second
        cls.version = project_version(HOST)
        cls.deb = cls.first['quorvane_%s_amd64.deb' % cls.version]
        cls.zip = cls.first['quorvane-%s-windows-x64.zip' % cls.version]
        cls.tgz = cls.first['quorvane-%s-linux-x86_64.tar.gz' % cls.version]
        cls.installer = cls.first['quorvane-%s-windows-x64.exe' % cls.version]
        cls.unsigned = os.path.join(os.path.dirname(os.path.dirname(cls.deb)), 'package-windows',
                                    'QuorvaneLauncher.exe')
        cls.signed = os.path.join(os.path.dirname(cls.unsigned), 'signed', 'QuorvaneLauncher.exe')

    def test_both_copies_give_the_same_packages_named_with_the_full_version(self):
        self.assertEqual(sorted(self.first), sorted([
            os.path.basename(p) for p in (self.deb, self.zip, self.tgz, self.installer)]))
        for name, path in self.first.items():
            with self.subTest(name):
                self.assertEqual(digest(path), digest(self.second[name]))
        control = subprocess.run(['dpkg-deb', '-f', self.deb, 'Version', 'Depends'],
                                 capture_output=True, text=True, check=True).stdout
        self.assertIn('Version: %s\n' % self.version, control)
        # The stand-in game is linked to the C library; the launcher to nothing.
        self.assertRegex(control, r'Depends: libc6 ')

    def test_each_package_holds_the_launcher_and_the_game_in_its_place(self):
        # Each package holds its own system's game, and every file has the
        # mode a player can use: programs 0755, the rest 0644, folders 0755.
        programs = {'Quorvane', 'Quorvane.exe', 'QuorvaneLauncher', 'QuorvaneLauncher.exe'}
        # What the studio marked to be run: its script and its own loader.
        marked_to_run = {'start.sh', 'ld-linux-x86-64.so.2', 'install.sh'}
        with zipfile.ZipFile(self.zip) as z:
            self.assertEqual(sorted(z.namelist()), sorted(
                ['Quorvane.exe', 'QuorvaneLauncher.exe', 'data/', 'data/level1.dat',
                 'data/$INSTDIR.dat', 'Mods/',
                 'saves/', 'saves/slot1/', 'Saved/', 'Saved/Config/']))
            self.assertEqual(z.read('QuorvaneLauncher.exe'), read(self.signed))
            for info in z.infolist():
                mode = (info.external_attr >> 16) & 0o777
                name = info.filename.rstrip('/')
                self.assertEqual(mode, 0o755 if info.is_dir() or name in programs else 0o644,
                                 info.filename)
        with tarfile.open(self.tgz) as t:
            top = 'quorvane-%s-linux-x86_64/' % self.version
            names = sorted(m.name for m in t.getmembers()
                           if m.isfile() and not m.name.startswith(top + 'desktop/'))
            self.assertEqual(names, [top + n for n in ('Quorvane', 'QuorvaneLauncher',
                                                       'data/$INSTDIR.dat', 'data/level1.dat',
                                                       'install.sh',
                                                       'lib/ld-linux-x86-64.so.2',
                                                       'lib/libquorvanestandin.so', 'start.sh')])
            folders = {m.name for m in t.getmembers() if m.isdir()}
            for empty in EMPTY_FOLDERS:
                self.assertIn(top + empty, folders)
            link = t.getmember(top + 'config.ini')
            self.assertEqual((link.issym(), link.linkname), (True, '/etc/quorvane/config.ini'))
            for member in t.getmembers():
                if member.issym():
                    continue
                name = os.path.basename(member.name)
                self.assertEqual(member.mode & 0o777,
                                 0o755 if member.isdir() or name in programs | marked_to_run else 0o644,
                                 member.name)
            launcher = t.extractfile(top + 'QuorvaneLauncher').read()
        self.assertNotIn(b'.symtab', launcher, 'the launcher is not stripped')
        listing = subprocess.run(['dpkg-deb', '-c', self.deb], capture_output=True, text=True,
                                 check=True).stdout
        for line in listing.splitlines():
            mode, owner = line.split()[:2]
            self.assertEqual(owner, 'root/root', line)
            # Every player can read every file; only the programs are run.
            self.assertRegex(mode, r'^[-dl]r..r..r..$', line)
            if line.endswith(('/Quorvane', '/QuorvaneLauncher', '/start.sh',
                              '/ld-linux-x86-64.so.2')):
                self.assertEqual(mode, '-rwxr-xr-x', line)
            if line.endswith(('.so', '.dat')):
                self.assertEqual(mode, '-rw-r--r--', line)
        for path in ('usr/lib/games/quorvane/QuorvaneLauncher', 'usr/lib/games/quorvane/Quorvane',
                     'usr/lib/games/quorvane/data/level1.dat',
                     'usr/lib/games/quorvane/lib/libquorvanestandin.so',
                     *['usr/lib/games/quorvane/%s/' % empty for empty in EMPTY_FOLDERS],
                     'usr/share/applications/com.quorvane.Quorvane.desktop',
                     'usr/share/metainfo/com.quorvane.Quorvane.metainfo.xml',
                     'usr/share/doc/quorvane/copyright', 'usr/share/doc/quorvane/changelog.gz',
                     *['usr/share/icons/hicolor/%dx%d/apps/com.quorvane.Quorvane.png' % (n, n)
                       for n in (16, 24, 32, 48, 64, 128, 256)]):
            self.assertIn('./' + path + '\n', listing)
        self.assertIn('./usr/lib/games/quorvane/config.ini -> /etc/quorvane/config.ini\n', listing)
        self.assertNotIn('Quorvane.exe', listing)

    def test_install_sh_adds_the_game_to_the_menu_and_takes_it_out_again(self):
        """From the unpacked .tar.gz, without root: a menu entry that the
        validator passes and gio starts, for folders whose names hold a
        blank, a "%", non-ASCII letters and the shell's quotes; uninstalling
        leaves nothing of it."""
        for name in ('Quor vane 100% Spiel \u00fc \u65e5\u672c $x', 'Plain "q" `b` \\back'):
            with self.subTest(name):
                root = tempfile.mkdtemp(prefix='quorvane-install-')
                self.addCleanup(shutil.rmtree, root, True)
                home = os.path.join(root, 'home')
                os.makedirs(home)
                with tarfile.open(self.tgz) as t:
                    t.extractall(root)
                folder = os.path.join(root, name)
                os.rename(os.path.join(root, 'quorvane-%s-linux-x86_64' % self.version), folder)
                env = dict(os.environ, HOME=home, XDG_CACHE_HOME=os.path.join(root, 'cache'))
                env.pop('XDG_DATA_HOME', None)
                subprocess.run([os.path.join(folder, 'install.sh')], env=env, check=True,
                               stdout=subprocess.DEVNULL)
                share = os.path.join(home, '.local', 'share')
                desktop = os.path.join(share, 'applications', 'com.quorvane.Quorvane.desktop')
                result = subprocess.run(['desktop-file-validate', desktop], capture_output=True,
                                        text=True)
                self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ''))
                for path in ('metainfo/com.quorvane.Quorvane.metainfo.xml',
                             *['icons/hicolor/%dx%d/apps/com.quorvane.Quorvane.png' % (n, n)
                               for n in (16, 24, 32, 48, 64, 128, 256)]):
                    self.assertTrue(os.path.isfile(os.path.join(share, path)), path)
                fields = launch(desktop, os.path.join(root, 'record'), env)
                self.assertEqual(fields[fields.index(b'cwd') + 1].decode(), folder)
                self.assertEqual(fields[fields.index(b'arg') + 1], b'./Quorvane')
                subprocess.run([os.path.join(folder, 'install.sh'), '--uninstall'], env=env,
                               check=True, stdout=subprocess.DEVNULL)
                self.assertEqual(os.listdir(home), [])

    def test_the_unpacked_game_runs_through_its_own_loader(self):
        """The .tar.gz's start script runs the game's own loader, which kept
        the execute bit that the studio gave it."""
        root = tempfile.mkdtemp(prefix='quorvane-tgz-')
        self.addCleanup(shutil.rmtree, root, True)
        with tarfile.open(self.tgz) as t:
            t.extractall(root)
        folder = os.path.join(root, 'quorvane-%s-linux-x86_64' % self.version)
        record = os.path.join(root, 'record')
        result = subprocess.run([os.path.join(folder, 'start.sh'), '-x'], timeout=60,
                                env=dict(os.environ, STAND_IN_RECORD=record))
        self.assertEqual(result.returncode, 0)
        fields = read(record).split(b'\0')
        self.assertEqual([fields[i + 1] for i, field in enumerate(fields) if field == b'arg'],
                         [b'./Quorvane', b'-x'])

    def test_the_deb_passes_lintian_and_the_desktop_validators(self):
        result = subprocess.run(['lintian', '--fail-on', 'error,warning', self.deb],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        root = self.unpacked()
        desktop = os.path.join(root, 'usr/share/applications/com.quorvane.Quorvane.desktop')
        result = subprocess.run(['desktop-file-validate', desktop], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ''))
        with open(desktop) as f:
            entry = f.read()
        for line in ('Exec=/usr/lib/games/quorvane/QuorvaneLauncher',
                     'Path=/usr/lib/games/quorvane', 'Categories=Game;'):
            self.assertIn(line + '\n', entry)
        result = subprocess.run(['appstreamcli', 'validate', '--no-net', os.path.join(
            root, 'usr/share/metainfo/com.quorvane.Quorvane.metainfo.xml')],
            capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_desktop_launcher_starts_the_game_in_its_folder(self):
        root = self.unpacked()
        folder = os.path.join(root, 'usr/lib/games/quorvane')
        with open(os.path.join(root, 'usr/share/applications/com.quorvane.Quorvane.desktop')) as f:
            entry = f.read().replace('/usr/lib/games/quorvane', folder)
        desktop = os.path.join(root, 'com.quorvane.Quorvane.desktop')
        with open(desktop, 'w') as f:
            f.write(entry)
        fields = launch(desktop, os.path.join(root, 'record'))
        self.assertEqual(fields[fields.index(b'cwd') + 1].decode(), folder)
        self.assertEqual(fields[fields.index(b'arg') + 1], b'./Quorvane')

    def test_the_signature_verifies_comes_off_whole_and_the_box_is_the_same(self):
        result = subprocess.run(['osslsigncode', 'verify', '-CAfile', self.ca, '-in', self.signed],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        unsigned = os.path.join(os.path.dirname(self.signed), 'removed.exe')
        if os.path.exists(unsigned):
            os.remove(unsigned)
        subprocess.run(['osslsigncode', 'remove-signature', '-in', self.signed, '-out', unsigned],
                       check=True, capture_output=True)
        self.assertEqual(read(unsigned), read(self.unsigned))
        session = WineSession(WINDOWS)
        try:
            folder = tempfile.mkdtemp(prefix='quorvane-signed-')
            exe = os.path.join(folder, 'QuorvaneLauncher.exe')
            shutil.copy(self.signed, exe)
            result = session.run(exe, folder)
            self.assertEqual(result.code, 0)
            log = os.path.join(session.local_app_data(), 'Quorvane', 'launcher.log')
            self.assertEqual(result.texts, as_traced([naming_the_log(start_failure(
                '.\\Quorvane', session.windows_path(folder), EXPECTED['WineError2'], 2),
                session.windows_name(log))], result.texts))
            self.assertEqual(result.captions, ['Quorvane'])
        finally:
            session.close()
            shutil.rmtree(folder, ignore_errors=True)

    def test_the_installer_is_signed_and_holds_the_files_of_the_zip(self):
        result = subprocess.run(['osslsigncode', 'verify', '-CAfile', self.ca, '-in',
                                 self.installer], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        listing = subprocess.run(['7z', 'l', '-slt', self.installer], capture_output=True,
                                 text=True, check=True).stdout
        # Besides the files: the installer's own plug-ins, and its parts
        # that 7-Zip names by number.
        names = re.findall(r'^Path = (?!\$PLUGINSDIR|\[\d+\]$)(.+)$', listing, re.M)[1:]
        with zipfile.ZipFile(self.zip) as z:
            files = [n for n in z.namelist() if not n.endswith('/')]
        self.assertEqual(sorted(n.replace('\\', '/') for n in names),
                         sorted(files + ['Uninstall.exe']))

    def test_the_installer_installs_starts_the_game_and_uninstalls_without_a_trace(self):
        # makensis writes 32-bit installers, which Wine runs with its 32-bit
        # part only.
        if not (os.access('/usr/lib/wine/wine', os.X_OK) and kernel_runs_32_bit_programs()):
            self.skipTest('this machine does not run 32-bit Windows programs')
        session = WineSession(WINDOWS)
        self.addCleanup(session.close)

        def wine(*args, **extra):
            return subprocess.run([session.wine, *args], env=dict(session.env, **extra),
                                  capture_output=True, timeout=120)

        def settles(path, exists):
            """Whether `path` exists, or is gone, as `exists` says, within a
            minute: for what Wine's processes do after those it waits for."""
            deadline = time.monotonic() + 60
            while os.path.lexists(path) != exists and time.monotonic() < deadline:
                time.sleep(0.1)
            return os.path.lexists(path) == exists

        drive = os.path.join(session.env['WINEPREFIX'], 'drive_c')
        # A folder with blanks and a letter beyond ASCII. Wine finds a
        # shortcut's program by the path it also keeps in the system's code
        # page, so the letter is one that code page has. "/D=" takes the rest
        # of the command line unquoted, which Wine gives when each blank
        # separates two arguments.
        folder = os.path.join(drive, 'Spiele S\u00e4pp', 'Quorvane')
        windows_folder = 'C:\\Spiele S\u00e4pp\\Quorvane'
        result = wine('start', '/wait', '/unix', self.installer, '/S',
                      *('/D=' + windows_folder).split(' '))
        self.assertEqual(result.returncode, 0, result.stderr)
        installed = sorted(os.path.relpath(os.path.join(d, n), folder)
                           for d, _, names in os.walk(folder) for n in names)
        self.assertEqual(installed, ['Quorvane.exe', 'QuorvaneLauncher.exe', 'Uninstall.exe',
                                     'data/$INSTDIR.dat', 'data/level1.dat'])
        folders = {os.path.relpath(d, folder) for d, _, _ in os.walk(folder)}
        for empty in EMPTY_FOLDERS:
            self.assertIn(empty, folders)
        self.assertEqual(read(os.path.join(folder, 'QuorvaneLauncher.exe')), read(self.signed))
        result = subprocess.run(['osslsigncode', 'verify', '-CAfile', self.ca, '-in',
                                 os.path.join(folder, 'Uninstall.exe')],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

        exported = os.path.join(session.root, 'entry.reg')
        key = 'HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\com.quorvane.Quorvane'
        wine('reg', 'export', key, session.windows_path(exported), '/y')
        with open(exported, encoding='utf-16') as f:
            values = dict(re.findall(r'^"(\w+)"="(.*)"\r?$', f.read(), re.M))
        values = {name: re.sub(r'\\(.)', r'\1', value) for name, value in values.items()}
        self.assertEqual(
            {name: values.get(name) for name in ('DisplayName', 'DisplayVersion', 'Publisher',
                                                  'DisplayIcon', 'UninstallString')},
            {'DisplayName': 'Quorvane', 'DisplayVersion': self.version,
             'Publisher': 'Quorvane Studio',
             'DisplayIcon': '"%s\\QuorvaneLauncher.exe",0' % windows_folder,
             'UninstallString': '"%s\\Uninstall.exe"' % windows_folder})

        # The Start-menu shortcut, opened as Explorer opens it, starts the
        # game in the install folder.
        shortcut = 'C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Quorvane.lnk'
        record = os.path.join(session.root, 'record')
        wine('cmd', '/c', 'start', '', shortcut, STAND_IN_RECORD=record)
        self.assertTrue(settles(record, exists=True), 'the shortcut did not start the game')
        fields = read(record).split(b'\0')
        self.assertEqual(fields[fields.index(b'cwd') + 1].decode(), windows_folder)
        self.assertEqual(fields[fields.index(b'cmdline') + 1], b'.\\Quorvane')

        # A player moves the game by installing it again elsewhere, then
        # uninstalls the old copy: the shortcut and the entry stay, the new
        # copy's. The uninstaller runs from a copy of itself, which removes
        # the folder once the first has ended.
        moved = os.path.join(drive, 'Games', 'Quorvane')
        result = wine('start', '/wait', '/unix', self.installer, '/S', '/D=C:\\Games\\Quorvane')
        self.assertEqual(result.returncode, 0, result.stderr)
        shortcut_file = os.path.join(
            drive, 'ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvane.lnk')
        wine('start', '/wait', windows_folder + '\\Uninstall.exe', '/S')
        self.assertTrue(settles(folder, exists=False),
                        os.listdir(folder) if os.path.exists(folder) else '')
        self.assertTrue(os.path.lexists(shortcut_file), 'the new copy lost its shortcut')
        location = wine('reg', 'query', key, '/v', 'InstallLocation').stdout.decode()
        self.assertIn('C:\\Games\\Quorvane', location)
        wine('start', '/wait', 'C:\\Games\\Quorvane\\Uninstall.exe', '/S')
        self.assertTrue(settles(moved, exists=False),
                        os.listdir(moved) if os.path.exists(moved) else '')
        self.assertFalse(os.path.lexists(shortcut_file))
        self.assertNotEqual(wine('reg', 'query', key).returncode, 0, 'the entry is still there')

    def test_cpack_alone_gives_the_same_bytes_as_the_script(self):
        # Without SOURCE_DATE_EPOCH, as its presets are advertised, later
        # than the script ran.
        env = dict(os.environ)
        env.pop('SOURCE_DATE_EPOCH', None)
        out = os.path.join(WORK, 'cpack-alone')
        shutil.rmtree(out, ignore_errors=True)
        for _ in range(2):
            subprocess.run(['cpack', '-G', 'TGZ', '-B', out], cwd=os.path.join(
                self.source, 'build', 'package-linux'), env=env, check=True,
                stdout=subprocess.DEVNULL)
            self.assertEqual(digest(os.path.join(out, os.path.basename(self.tgz))),
                             digest(self.tgz))

    def test_a_package_whose_game_command_finds_no_program_for_its_system_is_refused(self):
        only_windows = os.path.join(WORK, 'only windows')
        os.makedirs(only_windows, exist_ok=True)
        shutil.copy(os.path.join(self.windows_game, 'Quorvane.exe'),
                    os.path.join(only_windows, 'Quorvane'))
        only_linux = os.path.join(WORK, 'only linux')
        os.makedirs(only_linux, exist_ok=True)
        shutil.copy(os.path.join(self.linux_game, 'Quorvane'), only_linux)
        cases = [
            # A Linux game in the Windows package: no Quorvane.exe.
            ('package-windows', '-DQUORVANE_WINDOWS_GAME_DIR=' + only_linux,
             'names "./Quorvane.exe", and no file of that name is in the package'),
            # A Windows program where the Linux game should be.
            ('package-linux', '-DQUORVANE_LINUX_GAME_DIR=' + only_windows,
             'names "./Quorvane", and it is a Windows program, not a Linux one'),
        ]
        for preset, definition, message in cases:
            with self.subTest(preset):
                build = self.built_tree(preset, definition)
                out = os.path.join(build, 'refused')
                shutil.rmtree(out, ignore_errors=True)
                result = subprocess.run(['cpack', '-B', out], cwd=build, capture_output=True,
                                        text=True)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, re.sub(r'\s+', ' ', result.stdout + result.stderr))
                self.assertFalse([n for n in os.listdir(out)
                                  if n.endswith(('.zip', '.exe', '.tar.gz'))], 'a package was made')

    def test_a_deb_for_another_prefix_than_usr_is_refused(self):
        """The .deb installs under /usr; its menu entry would point into
        /opt."""
        build = self.built_tree('package-deb', '-DCMAKE_INSTALL_PREFIX=/opt/quorvane')
        out = os.path.join(build, 'refused')
        shutil.rmtree(out, ignore_errors=True)
        result = subprocess.run(['cpack', '-B', out], cwd=build, capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('Refusing the .deb: it installs under "/usr", as Debian\'s packages do, but '
                      'the build is configured for "/opt/quorvane"',
                      re.sub(r'\s+', ' ', result.stdout + result.stderr))
        self.assertFalse([n for n in os.listdir(out) if n.endswith('.deb')], 'a package was made')

    def test_an_install_under_a_prefix_with_a_blank_starts_from_its_desktop_entry(self):
        # A blank, a "$" and a "%", which desktop entries write "%%".
        prefix = os.path.join(WORK, 'Games and $things 100%', 'quor vane')
        shutil.rmtree(os.path.dirname(prefix), ignore_errors=True)
        build = self.built_tree('package-deb', '-DCMAKE_INSTALL_PREFIX=' + prefix)
        subprocess.run(['cmake', '--install', build], check=True, stdout=subprocess.DEVNULL)
        desktop = os.path.join(prefix, 'share/applications/com.quorvane.Quorvane.desktop')
        result = subprocess.run(['desktop-file-validate', desktop], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ''))
        fields = launch(desktop, os.path.join(WORK, 'prefix-record'))
        self.assertEqual(fields[fields.index(b'cwd') + 1].decode(),
                         os.path.join(prefix, 'lib/games/quorvane'))

    def test_the_windows_packages_hold_what_links_name(self):
        """A program, a file and a folder given as links: the ZIP, unpacked
        as Windows unpacks it (no links, no modes), starts the game under
        Wine; the linked folder's files are there."""
        folder = os.path.join(WORK, 'linked windows game')
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(os.path.join(folder, 'bin'))
        os.makedirs(os.path.join(folder, 'shared', 'levels'))
        shutil.copy(os.path.join(WINDOWS, 'tests', 'StandInGame.exe'),
                    os.path.join(folder, 'bin', 'Quorvane.exe'))
        with open(os.path.join(folder, 'shared', 'levels', 'one.dat'), 'w') as f:
            f.write('the first level\n')
        with open(os.path.join(folder, 'shared', 'config.ini'), 'w') as f:
            f.write('[game]\n')
        os.symlink('bin/Quorvane.exe', os.path.join(folder, 'Quorvane.exe'))
        os.symlink('shared/config.ini', os.path.join(folder, 'config.ini'))
        os.symlink('shared/levels', os.path.join(folder, 'levels'))
        build = self.built_tree('package-windows', '-DQUORVANE_WINDOWS_GAME_DIR=' + folder)
        out = os.path.join(build, 'linked')
        shutil.rmtree(out, ignore_errors=True)
        subprocess.run(['cpack', '-G', 'ZIP', '-B', out], cwd=build, check=True,
                       stdout=subprocess.DEVNULL)
        [zip_name] = [n for n in os.listdir(out) if n.endswith('.zip')]
        unpacked = os.path.join(WORK, 'unpacked windows game')
        shutil.rmtree(unpacked, ignore_errors=True)
        with zipfile.ZipFile(os.path.join(out, zip_name)) as z:
            for info in z.infolist():
                self.assertNotEqual((info.external_attr >> 16) & 0o170000, 0o120000,
                                    info.filename + ' is a link')
            z.extractall(unpacked)
        self.assertEqual(read(os.path.join(unpacked, 'Quorvane.exe')),
                         read(os.path.join(folder, 'bin', 'Quorvane.exe')))
        self.assertEqual(read(os.path.join(unpacked, 'config.ini')), b'[game]\n')
        self.assertEqual(read(os.path.join(unpacked, 'levels', 'one.dat')),
                         b'the first level\n')
        session = WineSession(WINDOWS)
        self.addCleanup(session.close)
        record = os.path.join(session.root, 'record')
        result = session.run(os.path.join(unpacked, 'QuorvaneLauncher.exe'), unpacked,
                             env={'STAND_IN_RECORD': record})
        self.assertEqual(result.code, 0)
        deadline = time.monotonic() + 60
        while not os.path.exists(record) and time.monotonic() < deadline:
            time.sleep(0.05)
        fields = read(record).split(b'\0')
        self.assertEqual(fields[fields.index(b'cmdline') + 1], b'.\\Quorvane')

    def built_tree(self, preset, *definitions):
        """The second copy's build tree of `preset`, configured again with
        `definitions` beside what its packages were made with, and built:
        which compiles nothing."""
        subprocess.run(['cmake', '--preset', preset, *definitions], cwd=self.second_source,
                       check=True, stdout=subprocess.DEVNULL)
        build = os.path.join(self.second_source, 'build', preset)
        subprocess.run(['cmake', '--build', build], check=True, stdout=subprocess.DEVNULL)
        return build

    def unpacked(self):
        root = tempfile.mkdtemp(prefix='quorvane-deb-')
        self.addCleanup(shutil.rmtree, root, True)
        subprocess.run(['dpkg-deb', '-x', self.deb, root], check=True)
        return root


class GameFolderTest(unittest.TestCase):
    """What a real game folder holds, as the packaging takes it: what no
    package can hold and names that clash with the package's own are
    refused before anything is made, naming them. (The Windows packages
    hold the files and folders that links name: PackageTest.)"""

    @classmethod
    def setUpClass(cls):
        cls.source = copy_sources(os.path.join(WORK, 'game-folders'))
        cls.work = os.path.join(WORK, 'game-folders-work')
        shutil.rmtree(cls.work, ignore_errors=True)
        os.makedirs(cls.work)

    def configure(self, preset, folder, name='build'):
        build = os.path.join(self.work, name + '-' + preset)
        system = 'WINDOWS' if preset == 'package-windows' else 'LINUX'
        return subprocess.run(['cmake', '--preset', preset, '-B', build,
                               '-DQUORVANE_%s_GAME_DIR=%s' % (system, folder)],
                              cwd=self.source, capture_output=True, text=True), build

    def test_what_no_package_can_hold_or_would_replace_is_refused_by_name(self):
        cases = [
            ('a named pipe', 'package-linux', 'saves/pipe', 'fifo',
             'a named pipe, socket or device'),
            ('a name with a semicolon', 'package-linux', 'data/a;b.dat', 'file',
             'with ; [ ] or a line break'),
            ('a name with an unbalanced bracket', 'package-linux', 'level[1.dat', 'file',
             'with ; [ ] or a line break'),
            ('a name with a line break', 'package-linux', 'data/a\nb.dat', 'file',
             'with ; [ ] or a line break'),
            ('its own install.sh', 'package-linux', 'install.sh', 'file',
             'where the package puts its own "install.sh"'),
            ('its own desktop folder', 'package-linux', 'desktop/icon.png', 'file',
             'where the package puts its own "desktop"'),
            ('a file named as the launcher', 'package-deb', 'QuorvaneLauncher', 'file',
             'where the package puts its own "QuorvaneLauncher"'),
            ('its own uninstaller', 'package-windows', 'uninstall.EXE', 'file',
             'where the package puts its own "Uninstall.exe"'),
        ]
        for what, preset, name, kind, message in cases:
            with self.subTest(what):
                folder = os.path.join(self.work, 'game ' + what)
                shutil.rmtree(folder, ignore_errors=True)
                path = os.path.join(folder, name)
                os.makedirs(os.path.dirname(path))
                if kind == 'fifo':
                    os.mkfifo(path)
                else:
                    with open(path, 'w') as f:
                        f.write('x\n')
                # A FIFO that is read never ends: the refusal must come
                # without reading it.
                shutil.rmtree(os.path.join(self.work, 'refused-' + preset), ignore_errors=True)
                result, build = self.configure(preset, folder, 'refused')
                output = re.sub(r'\s+', ' ', result.stdout + result.stderr)
                self.assertNotEqual(result.returncode, 0, output)
                self.assertIn(message, output)
                self.assertIn(name.split('/')[0], output)
                self.assertFalse(os.path.exists(os.path.join(build, 'CPackConfig.cmake')))

ETOILE = '\u00c9toile Tactics \u661f'
ETOILE_WINDOWS_COMMAND = '".\\Binaries\\Win64\\Etoile Tactics" -windowed'


def unpack_everything(packages, into):
    """Unpacks each package as a player's system does, the installer with
    7-Zip; returns the folder of each, by file name."""
    folders = {}
    for name, path in packages.items():
        folder = os.path.join(into, name)
        os.makedirs(folder)
        if name.endswith('.tar.gz'):
            with tarfile.open(path) as t:
                t.extractall(folder)
        elif name.endswith('.deb'):
            subprocess.run(['dpkg-deb', '-R', path, folder], check=True)
        elif name.endswith('.zip'):
            with zipfile.ZipFile(path) as z:
                z.extractall(folder)
        else:
            subprocess.run(['7z', 'x', '-o' + folder, path], check=True,
                           stdout=subprocess.DEVNULL)
        folders[name] = folder
    return folders


class StudioGameTest(unittest.TestCase):
    """Another studio's game, from its own game file (examples/etoile): a
    name beyond ASCII, a command for each system (the Windows one a quoted
    path with a blank), an icon of its own, a pre-release version, and
    signing with the password in the environment. scripts/package.sh as the
    studio runs it, with --game."""

    @classmethod
    def setUpClass(cls):
        work = os.path.join(WORK, 'studio')
        shutil.rmtree(work, ignore_errors=True)
        game = os.path.join(work, 'starfall')
        os.makedirs(game)
        for name in ('game.json', 'etoile.png'):
            shutil.copy(os.path.join(ROOT, 'examples', 'etoile', name), game)
        cls.p12, password, cls.ca = make_signing_certificate(game, studio='Etoile Studio')
        with open(os.path.join(game, 'game.json'), encoding='utf-8') as f:
            text = f.read()
        text = text.replace('"folders"', '"signing": { "pkcs12": "signing.p12", '
                            '"passwordVariable": "ETOILE_SIGNING_PASSWORD" },\n  "folders"')
        with open(os.path.join(game, 'game.json'), 'w', encoding='utf-8') as f:
            f.write(text)
        cls.windows_program = os.path.join(game, 'windows', 'Binaries', 'Win64',
                                           'Etoile Tactics.exe')
        cls.linux_program = os.path.join(game, 'linux', 'bin', 'etoile-tactics')
        os.makedirs(os.path.dirname(cls.windows_program))
        os.makedirs(os.path.dirname(cls.linux_program))
        shutil.copy(os.path.join(WINDOWS, 'tests', 'StandInGame.exe'), cls.windows_program)
        subprocess.run(['strip', '-o', cls.linux_program,
                        os.path.join(HOST, 'tests', 'StandInGame')], check=True)
        cls.source = copy_sources(os.path.join(work, 'launcher'))
        with open(password) as f:
            env = dict(os.environ, SOURCE_DATE_EPOCH=str(int(time.time())),
                       ETOILE_SIGNING_PASSWORD=f.read().strip())
        result = subprocess.run(['bash', 'scripts/package.sh', '--game',
                                 os.path.join(game, 'game.json')], cwd=cls.source, env=env,
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise AssertionError(result.stdout + result.stderr)
        cls.output = result.stdout
        folder = os.path.join(cls.source, 'build', 'packages')
        cls.packages = {name: os.path.join(folder, name) for name in os.listdir(folder)
                        if not name.endswith('.sha256')}
        cls.unpacked = unpack_everything(cls.packages, os.path.join(work, 'unpacked'))

    def package(self, suffix):
        return self.unpacked[next(n for n in self.packages if n.endswith(suffix))]

    def test_every_package_is_named_versioned_and_signed_as_the_game_file_says(self):
        self.assertEqual(sorted(self.packages), [
            'etoile-tactics-2.1.0-beta.2-linux-x86_64.tar.gz',
            'etoile-tactics-2.1.0-beta.2-windows-x64.exe',
            'etoile-tactics-2.1.0-beta.2-windows-x64.zip',
            'etoile-tactics_2.1.0~beta.2_amd64.deb'])
        control = read(os.path.join(self.package('.deb'), 'DEBIAN', 'control')).decode()
        for line in ('Package: etoile-tactics', 'Version: 2.1.0~beta.2',
                     'Maintainer: \u00c9toile Studio <support@etoile.example>',
                     'Homepage: https://etoile.example/',
                     'Description: Turn-based tactics among the stars',
                     ' Lead a fleet across a hundred systems.\n .\n Every battle'):
            self.assertIn(line, control)
        # The summary names each package's signature, or says it has none.
        for name in self.packages:
            line = next(l for l in self.output.splitlines() if l.startswith(name + ' '))
            self.assertIn(digest(self.packages[name]), line)
            if name.endswith(('.zip', '.exe')):
                self.assertIn('signed by CN=Etoile Studio', line)
            else:
                self.assertIn('unsigned', line)
        for exe in (os.path.join(self.package('.zip'), 'EtoileTactics.exe'), self.packages[
                'etoile-tactics-2.1.0-beta.2-windows-x64.exe'],
                os.path.join(self.package('windows-x64.exe'), 'Uninstall.exe')):
            result = subprocess.run(['osslsigncode', 'verify', '-CAfile', self.ca, '-in', exe],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_no_file_of_any_package_says_quorvane(self):
        """In no name and no content, compressed or not, whatever the case:
        but for the studio's own game files, which the packages carry as
        they are."""
        game_files = {os.path.basename(self.windows_program), os.path.basename(self.linux_program)}
        for name in self.packages:
            self.assertNotIn('quorvane', name.lower())
        seen = 0
        for package, top in self.unpacked.items():
            for folder, folders, files in os.walk(top):
                for entry in folders + files:
                    self.assertNotIn('quorvane', entry.lower(), os.path.join(folder, entry))
                for entry in files:
                    if entry in game_files:
                        continue
                    path = os.path.join(folder, entry)
                    data = read(path)
                    if entry.endswith('.gz'):
                        data = subprocess.run(['gzip', '-dc', path], capture_output=True,
                                              check=True).stdout
                    self.assertNotIn(b'quorvane', data.lower(), path)
                    seen += 1
        self.assertGreater(seen, 20)

    def test_the_menus_and_the_deb_pass_their_validators(self):
        deb = self.package('.deb')
        desktop = os.path.join(deb, 'usr/share/applications/com.etoile.EtoileTactics.desktop')
        result = subprocess.run(['desktop-file-validate', desktop], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ''))
        entry = read(desktop).decode()
        for line in ('Name=' + ETOILE, 'Comment=Turn-based tactics among the stars',
                     'Exec=/usr/lib/games/etoile-tactics/EtoileTactics',
                     'Path=/usr/lib/games/etoile-tactics', 'Icon=com.etoile.EtoileTactics',
                     'Categories=Game;StrategyGame;'):
            self.assertIn(line + '\n', entry)
        for top in (deb, self.package('.tar.gz')):
            for metainfo in [os.path.join(d, n) for d, _, names in os.walk(top) for n in names
                             if n.endswith('.metainfo.xml')]:
                result = subprocess.run(['appstreamcli', 'validate', '--no-net', metainfo],
                                        capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertIn('<name>%s</name>' % ETOILE, read(metainfo).decode())
        result = subprocess.run(['lintian', '--fail-on', 'error,warning',
                                 self.packages['etoile-tactics_2.1.0~beta.2_amd64.deb']],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        # The icons, drawn from the studio's PNG, at every size the menus use.
        for size in (16, 24, 32, 48, 64, 128, 256):
            icon = os.path.join(deb, 'usr/share/icons/hicolor/%dx%d/apps' % (size, size),
                                'com.etoile.EtoileTactics.png')
            self.assertEqual(read(icon)[16:24], size.to_bytes(4, 'big') * 2, icon)

    def test_install_sh_adds_the_studios_game_to_the_menu(self):
        top = os.path.join(self.package('.tar.gz'),
                           'etoile-tactics-2.1.0-beta.2-linux-x86_64')
        home = tempfile.mkdtemp(prefix='etoile-home-')
        self.addCleanup(shutil.rmtree, home, True)
        env = dict(os.environ, HOME=home)
        env.pop('XDG_DATA_HOME', None)
        result = subprocess.run([os.path.join(top, 'install.sh')], env=env, capture_output=True,
                                text=True, check=True)
        self.assertIn(ETOILE + ' is in your menu', result.stdout)
        share = os.path.join(home, '.local', 'share')
        desktop = os.path.join(share, 'applications', 'com.etoile.EtoileTactics.desktop')
        result = subprocess.run(['desktop-file-validate', desktop], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ''))
        entry = read(desktop).decode()
        for line in ('Name=' + ETOILE, 'Exec="%s/EtoileTactics"' % top,
                     'Icon=com.etoile.EtoileTactics', 'Categories=Game;StrategyGame;'):
            self.assertIn(line + '\n', entry)
        for size in (16, 256):
            self.assertTrue(os.path.isfile(os.path.join(
                share, 'icons/hicolor/%dx%d/apps/com.etoile.EtoileTactics.png' % (size, size))))
        subprocess.run([os.path.join(top, 'install.sh'), '--uninstall'], env=env, check=True,
                       stdout=subprocess.DEVNULL)
        self.assertEqual(os.listdir(home), [])

    def test_the_windows_launcher_holds_the_game_files_texts_version_and_icon(self):
        exe = os.path.join(self.package('.zip'), 'EtoileTactics.exe')
        self.assertEqual(read(os.path.join(self.package('windows-x64.exe'), 'EtoileTactics.exe')),
                         read(exe))
        self.assertEqual(windows_table(exe), {3: ETOILE_WINDOWS_COMMAND.encode(),
                                              4: ETOILE.encode()})
        launcher_version = [int(n) for n in project_version(HOST).split('.')]
        self.assertEqual(version_block(exe), (launcher_version, [2, 1, 0, 0]))
        strings = wrestool(exe, '--type=16').decode('utf-16-le')
        for key, value in (('ProductName', ETOILE), ('CompanyName', '\u00c9toile Studio'),
                           ('OriginalFilename', 'EtoileTactics.exe'),
                           ('InternalName', 'EtoileTactics'), ('ProductVersion', '2.1.0-beta.2'),
                           ('FileVersion', project_version(HOST)),
                           ('LegalCopyright', 'Copyright (C) 2026 \u00c9toile Studio')):
            self.assertRegex(strings, re.escape(key) + '\x00+' + re.escape(value) + '\x00')
        manifest = wrestool(exe, '--type=24', '--name=1').decode()
        self.assertIn('name="com.etoile.EtoileTactics"', manifest)
        icon = os.path.join(tempfile.mkdtemp(prefix='etoile-icon-'), 'icon.ico')
        self.addCleanup(shutil.rmtree, os.path.dirname(icon), True)
        with open(icon, 'wb') as f:
            f.write(wrestool(exe, '--type=14', raw=False))
        listing = subprocess.run(['icotool', '-l', icon], capture_output=True,
                                 check=True).stdout.decode()
        self.assertEqual(sorted(int(w) for w in re.findall(r'--width=(\d+)', listing)),
                         [16, 20, 24, 32, 40, 48, 64, 256])

    def test_the_linux_launcher_starts_the_game_and_its_box_has_the_studios_title(self):
        top = os.path.join(self.package('.tar.gz'),
                           'etoile-tactics-2.1.0-beta.2-linux-x86_64')
        launcher = os.path.join(top, 'EtoileTactics')
        root = tempfile.mkdtemp(prefix='etoile-')
        self.addCleanup(shutil.rmtree, root, True)
        env = dict(os.environ, LANG='C.UTF-8', STAND_IN_RECORD=os.path.join(root, 'record'),
                   XDG_STATE_HOME=root, DISPLAY=':99')
        for name in ('LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'HOST_LC_ALL', 'WAYLAND_DISPLAY'):
            env.pop(name, None)
        self.assertEqual(subprocess.run([launcher], cwd=top, env=env, timeout=60).returncode, 0)
        deadline = time.monotonic() + 60
        while not os.path.exists(env['STAND_IN_RECORD']) and time.monotonic() < deadline:
            time.sleep(0.05)
        fields = read(env['STAND_IN_RECORD']).split(b'\0')
        self.assertEqual(fields[fields.index(b'arg') + 1], b'./bin/etoile-tactics')
        # Without its game: one box, under the game's name, naming the game's
        # command and its folder, as the player reads them.
        os.rename(os.path.join(top, 'bin'), os.path.join(top, 'bin.away'))
        self.addCleanup(os.rename, os.path.join(top, 'bin.away'), os.path.join(top, 'bin'))
        dialog = DialogStandIn(root)
        env['PATH'] = dialog.path()
        self.assertEqual(subprocess.run([launcher], cwd=top, env=env, timeout=60).returncode, 0)
        [(caption, text)] = dialog.boxes()
        self.assertEqual(caption, ETOILE)
        self.assertIn('"./bin/etoile-tactics"', text)
        self.assertIn(top, text)
        self.assertNotIn('quorvane', text.replace(top, '').replace(root, '').lower())

    def test_the_windows_launcher_starts_the_game_and_its_box_has_the_studios_title(self):
        session = WineSession(WINDOWS)
        self.addCleanup(session.close)
        top = self.package('.zip')
        exe = os.path.join(top, 'EtoileTactics.exe')
        record = os.path.join(session.root, 'record')
        result = session.run(exe, top, env={'STAND_IN_RECORD': record})
        self.assertEqual(result.code, 0)
        deadline = time.monotonic() + 60
        while not os.path.exists(record) and time.monotonic() < deadline:
            time.sleep(0.05)
        fields = read(record).split(b'\0')
        self.assertEqual(fields[fields.index(b'cmdline') + 1], ETOILE_WINDOWS_COMMAND.encode())
        os.rename(os.path.join(top, 'Binaries'), os.path.join(top, 'Binaries.away'))
        self.addCleanup(os.rename, os.path.join(top, 'Binaries.away'),
                        os.path.join(top, 'Binaries'))
        result = session.run(exe, top)
        self.assertEqual((result.code, result.captions), (0, [ETOILE]))
        text = result.texts[0].replace(session.windows_path(top), '')
        self.assertIn('Etoile Tactics', text)
        self.assertNotIn('quorvane', text.lower())


# A game file whose texts hold what one format or another takes for its own:
# quotes, "$", "${...}", "$%...%" and "$\" (NSIS), "@...@" (the templates'
# and CMake's fill-ins), "&" and "<>" (XML), "\" and "%" (desktop entries),
# ";" and "[...]" (CMake's lists), "]==]" (CMake's brackets), letters beyond
# ASCII, and a name that begins with "un.", as the installer's uninstaller
# functions do. Its description has a paragraph wider than a .deb's lines,
# one that begins with "." and a bracket opened in one paragraph and closed
# in another. A name of 64 bytes: its Windows folder is the name with _ for
# what Windows does not allow, uncut.
HOSTILE_NAME = 'un.Knight\'s "Quest" $X ${X} @X@ & <A> \\ 100% ; [A B] ]==] \u00e9 \u661f'
HOSTILE_PUBLISHER = ('Knight\'s "Studio" $%TEMP% $\\n ${X} @X@ & <Co> \\ 5% ; [A B] ]==] '
                     '\u00e9 \u661f')
HOSTILE_SUMMARY = 'Knight\'s "Quest": $X ${X} @X@ & <B> \\ 50% ; [A B] ]==] \u00e9 \u661f'
HOSTILE_PARAGRAPHS = [
    'The knight\'s "Quest" leads through $X, ${X}, @X@ and $%TEMP% lands & <castle> gates, '
    'past \\ walls at 100% speed; [A bracket opens here, to close two paragraphs below.',
    '.A paragraph that begins with a dot, as no line of a .deb\'s description may: '
    '\u00e9 \u661f.',
    'B] closes it; &amp; stays as written, and so do \'single\' and "double" quotes.',
]
HOSTILE_MAINTAINER = "Knight's Studio <support@knight.example>"
HOSTILE_HOMEPAGE = 'https://knight.example/quest?a=1&b=%24X&c=$X'
HOSTILE_SUPPORT = "https://knight.example/help?q=$%TEMP%&r='1'"
HOSTILE_WINDOWS_COMMAND = '".\\Knight $X\\Game" -dx12'
HOSTILE_LINUX_COMMAND = '"./Knight\'s Quest/game" --fast'
HOSTILE_RELEASED = datetime.date(2026, 12, 1)
# The release day at midnight UTC, as its dates are written.
HOSTILE_EPOCH = 1796083200


def version_strings(exe):
    """{key: value} of the version block's StringFileInfo, read node by node
    as Windows reads it."""
    data = wrestool(exe, '--type=16')
    strings = {}

    def node(offset, path):
        length, value_length, is_text = struct.unpack_from('<HHH', data, offset)
        end = offset + 6
        while data[end:end + 2] != b'\0\0':
            end += 2
        key = data[offset + 6:end].decode('utf-16-le')
        value = (end + 2 + 3) & ~3
        size = value_length * 2 if is_text else value_length
        if path[1:2] == ['StringFileInfo'] and len(path) == 3:
            strings[key] = data[value:value + size].decode('utf-16-le').partition('\0')[0]
        child = (value + size + 3) & ~3
        while child < offset + length:
            child_length = struct.unpack_from('<H', data, child)[0]
            if child_length == 0:
                break
            node(child, path + [key])
            child = (child + child_length + 3) & ~3

    node(0, [])
    return strings


def desktop_entry(path):
    """{key: value as written} of a desktop entry's group."""
    entry = {}
    for line in read(path).decode('utf-8').splitlines():
        key, equals, value = line.partition('=')
        if equals and not line.startswith('#'):
            entry[key] = value
    return entry


def desktop_string(value):
    """A desktop entry's string value as the rules read it, its escapes
    (\\s \\n \\t \\r \\\\) undone; None when it holds another."""
    if not re.fullmatch(r'(?:[^\\]|\\[sntr\\])*', value):
        return None
    escapes = {'s': ' ', 'n': '\n', 't': '\t', 'r': '\r', '\\': '\\'}
    return re.sub(r'\\(.)', lambda m: escapes[m.group(1)], value)


def deb822(text):
    """The paragraphs of a deb822 file, each {field: value}; a value's
    continuation lines follow its first line after a line break, as
    written."""
    paragraphs, fields, name = [], {}, None
    for line in text.split('\n'):
        if not line.strip():
            if fields:
                paragraphs.append(fields)
            fields = {}
        elif line[0] in ' \t':
            fields[name] += '\n' + line
        else:
            name, _, value = line.partition(':')
            fields[name] = value.strip()
    if fields:
        paragraphs.append(fields)
    return paragraphs


def deb822_paragraphs(lines):
    """The paragraphs of a wrapped deb822 value's continuation lines, each
    on one line: the leading blank goes, " ." ends a paragraph, and a line
    shown verbatim (two blanks) loses its second blank too."""
    paragraphs = [[]]
    for line in lines:
        if line == ' .':
            paragraphs.append([])
        else:
            paragraphs[-1].append(line[2:] if line.startswith('  ') else line[1:])
    return [' '.join(words) for words in paragraphs]


class HostileGameTest(unittest.TestCase):
    """One packaging run of a game file whose texts hold what the formats
    of the packages take for their own, without SOURCE_DATE_EPOCH, so that
    the game's release day dates everything: each text, read back as its
    format reads it, is what the studio wrote, in all four packages."""

    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.work = os.path.join(WORK, 'hostile')
        shutil.rmtree(cls.work, ignore_errors=True)
        game = os.path.join(cls.work, 'game')
        os.makedirs(game)
        # Valid on the release day, which may lie before today.
        cls.p12, _, cls.ca = make_signing_certificate(
            game, studio='Knight Studio',
            valid_from=HOSTILE_RELEASED - datetime.timedelta(days=30))
        # The game's programs where the commands name them: folders whose
        # names hold a blank and a "$", and a "'".
        windows_program = os.path.join(game, 'windows', 'Knight $X', 'Game.exe')
        linux_program = os.path.join(game, 'linux', "Knight's Quest", 'game')
        os.makedirs(os.path.dirname(windows_program))
        os.makedirs(os.path.dirname(linux_program))
        shutil.copy(os.path.join(WINDOWS, 'tests', 'StandInGame.exe'), windows_program)
        subprocess.run(['strip', '-o', linux_program, os.path.join(HOST, 'tests', 'StandInGame')],
                       check=True)
        with open(os.path.join(game, 'game.json'), 'w', encoding='utf-8') as f:
            json.dump({
                'name': HOSTILE_NAME,
                'id': 'com.knight.KnightsQuest',
                'package': 'knights-quest',
                'launcher': 'KnightsQuest',
                'version': '3.1.4',
                'released': HOSTILE_RELEASED.isoformat(),
                'publisher': HOSTILE_PUBLISHER,
                'maintainer': HOSTILE_MAINTAINER,
                'homepage': HOSTILE_HOMEPAGE,
                'support': HOSTILE_SUPPORT,
                'summary': HOSTILE_SUMMARY,
                'description': '\n\n'.join(HOSTILE_PARAGRAPHS),
                'command': {'windows': HOSTILE_WINDOWS_COMMAND, 'linux': HOSTILE_LINUX_COMMAND},
                'folders': {'windows': 'windows', 'linux': 'linux'},
                'signing': {'pkcs12': 'signing.p12', 'passwordFile': 'password'},
            }, f, ensure_ascii=False, indent=2)
        cls.source = copy_sources(os.path.join(cls.work, 'launcher'))
        env = {k: v for k, v in os.environ.items() if k != 'SOURCE_DATE_EPOCH'}
        result = subprocess.run(['bash', 'scripts/package.sh', '--game',
                                 os.path.join(game, 'game.json')], cwd=cls.source, env=env,
                                capture_output=True)
        if result.returncode != 0:
            raise AssertionError((result.stdout + result.stderr).decode('utf-8', 'replace'))
        folder = os.path.join(cls.source, 'build', 'packages')
        cls.packages = {name: os.path.join(folder, name) for name in os.listdir(folder)
                        if not name.endswith('.sha256')}
        cls.unpacked = unpack_everything(cls.packages, os.path.join(cls.work, 'unpacked'))
        cls.deb = cls.packages['knights-quest_3.1.4_amd64.deb']
        cls.installer = cls.packages['knights-quest-3.1.4-windows-x64.exe']
        cls.launcher = os.path.join(cls.unpacked['knights-quest-3.1.4-windows-x64.zip'],
                                    'KnightsQuest.exe')
        cls.top = os.path.join(cls.unpacked['knights-quest-3.1.4-linux-x86_64.tar.gz'],
                               'knights-quest-3.1.4-linux-x86_64')

    def test_the_windows_launcher_holds_the_command_the_name_and_the_publisher(self):
        self.assertEqual(windows_table(self.launcher), {3: HOSTILE_WINDOWS_COMMAND.encode(),
                                                        4: HOSTILE_NAME.encode()})
        strings = version_strings(self.launcher)
        self.assertEqual({key: strings.get(key) for key in (
            'ProductName', 'CompanyName', 'LegalCopyright', 'FileDescription', 'ProductVersion')},
            {'ProductName': HOSTILE_NAME, 'CompanyName': HOSTILE_PUBLISHER,
             'LegalCopyright': 'Copyright (C) 2026 ' + HOSTILE_PUBLISHER,
             'FileDescription': HOSTILE_NAME + ' Launcher', 'ProductVersion': '3.1.4'})

    def test_the_installers_version_block_names_the_game_as_written(self):
        # What Explorer shows in the installer's properties.
        strings = version_strings(self.installer)
        self.assertEqual({key: strings.get(key) for key in (
            'ProductName', 'CompanyName', 'LegalCopyright', 'FileDescription', 'ProductVersion')},
            {'ProductName': HOSTILE_NAME, 'CompanyName': HOSTILE_PUBLISHER,
             'LegalCopyright': 'Copyright 2026 ' + HOSTILE_PUBLISHER,
             'FileDescription': HOSTILE_NAME + ' Setup', 'ProductVersion': '3.1.4'})

    def test_the_linux_launcher_starts_the_command_and_its_box_has_the_name(self):
        root = os.path.join(self.work, 'linux-run')
        shutil.rmtree(root, ignore_errors=True)
        os.makedirs(root)
        record = os.path.join(root, 'record')
        env = dict(os.environ, LANG='C.UTF-8', STAND_IN_RECORD=record, XDG_STATE_HOME=root,
                   DISPLAY=':99')
        for name in ('LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'HOST_LC_ALL', 'WAYLAND_DISPLAY'):
            env.pop(name, None)
        launcher = os.path.join(self.top, 'KnightsQuest')
        result = subprocess.run([launcher], cwd=self.top, env=env, capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        # The launcher ends once it has started the game: the game's record
        # is the event that says it ran.
        deadline = time.monotonic() + 60
        while not os.path.exists(record) and time.monotonic() < deadline:
            time.sleep(0.05)
        fields = read(record).split(b'\0')
        self.assertEqual([fields[i + 1].decode() for i, field in enumerate(fields)
                          if field == b'arg'], ["./Knight's Quest/game", '--fast'])
        games = os.path.join(self.top, "Knight's Quest")
        os.rename(games, games + '.away')
        self.addCleanup(os.rename, games + '.away', games)
        dialog = DialogStandIn(root)
        env['PATH'] = dialog.path()
        result = subprocess.run([launcher], cwd=self.top, env=env, capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([caption for caption, _ in dialog.boxes()], [HOSTILE_NAME])

    def test_every_windows_program_is_signed_on_the_release_day(self):
        for exe in (self.launcher, self.installer,
                    os.path.join(self.unpacked[os.path.basename(self.installer)],
                                 'Uninstall.exe')):
            with self.subTest(os.path.basename(exe)):
                result = subprocess.run(['osslsigncode', 'verify', '-CAfile', self.ca, '-in', exe],
                                        capture_output=True)
                output = (result.stdout + result.stderr).decode('utf-8', 'replace')
                self.assertEqual(result.returncode, 0, output)
                # The time, and the name and page that the signature
                # carries, as the signature holds them.
                self.assertEqual(
                    [re.findall(r'^\s*%s: (.*)$' % what, output, re.M) for what in (
                        'Signing time', 'Text description', 'URL description')],
                    [['Dec  1 00:00:00 2026 GMT'], [HOSTILE_NAME], [HOSTILE_HOMEPAGE]])

    def test_the_deb_describes_the_game_as_written(self):
        def field(name):
            result = subprocess.run(['dpkg-deb', '-f', self.deb, name], capture_output=True)
            self.assertEqual(result.returncode, 0, result.stderr.decode('utf-8', 'replace'))
            return result.stdout.decode('utf-8').rstrip('\n')
        lines = field('Description').split('\n')
        self.assertEqual(lines[0], HOSTILE_SUMMARY)
        for line in lines[1:]:
            self.assertLessEqual(len(line), 80, line)
            # " ." followed by text is reserved; a line shown verbatim
            # begins with two blanks.
            self.assertNotRegex(line, r'^ \.(?!$)')
        self.assertEqual(deb822_paragraphs(lines[1:]), HOSTILE_PARAGRAPHS)
        self.assertEqual((field('Maintainer'), field('Homepage')),
                         (HOSTILE_MAINTAINER, HOSTILE_HOMEPAGE))

    def test_the_deb_passes_lintian(self):
        result = subprocess.run(['lintian', '--fail-on', 'error,warning', self.deb],
                                capture_output=True)
        self.assertEqual(result.returncode, 0,
                         (result.stdout + result.stderr).decode('utf-8', 'replace'))

    def test_the_debs_copyright_and_changelog_name_the_game_as_written(self):
        doc = os.path.join(self.unpacked[os.path.basename(self.deb)], 'usr/share/doc/knights-quest')
        header, files = deb822(read(os.path.join(doc, 'copyright')).decode('utf-8'))
        self.assertEqual({key: header.get(key) for key in ('Upstream-Name', 'Upstream-Contact',
                                                            'Source')},
                         {'Upstream-Name': HOSTILE_NAME, 'Upstream-Contact': HOSTILE_MAINTAINER,
                          'Source': HOSTILE_HOMEPAGE})
        self.assertEqual(files['Copyright'], '2026 ' + HOSTILE_PUBLISHER)
        licence = files['License'].split('\n')
        self.assertEqual(licence[0], 'LicenseRef-proprietary')
        [terms] = deb822_paragraphs(licence[1:])
        self.assertIn(' from %s or its distributors; they may not ' % HOSTILE_PUBLISHER, terms)
        changelog = os.path.join(self.work, 'changelog')
        with open(changelog, 'wb') as f:
            f.write(subprocess.run(['gzip', '-dc', os.path.join(doc, 'changelog.gz')],
                                   capture_output=True, check=True).stdout)
        parsed = deb822(subprocess.run(['dpkg-parsechangelog', '-l', changelog],
                                       capture_output=True, check=True).stdout.decode('utf-8'))[0]
        self.assertEqual({key: parsed[key] for key in ('Source', 'Version', 'Maintainer', 'Date',
                                                       'Timestamp')},
                         {'Source': 'knights-quest', 'Version': '3.1.4',
                          'Maintainer': HOSTILE_MAINTAINER,
                          'Date': 'Tue, 01 Dec 2026 00:00:00 +0000',
                          'Timestamp': str(HOSTILE_EPOCH)})
        # The item is wrapped at 80 columns: its words, as written.
        item = parsed['Changes'].split('\n   * ', 1)[1]
        self.assertTrue(all(len(line) <= 80 for line in item.split('\n')), item)
        self.assertIn(' of the %s launcher.' % HOSTILE_NAME, ' '.join(item.split()))

    def test_both_menu_entries_hold_the_name_and_the_summary(self):
        deb_entry = os.path.join(self.unpacked[os.path.basename(self.deb)],
                                 'usr/share/applications/com.knight.KnightsQuest.desktop')
        home = os.path.join(self.work, 'home')
        shutil.rmtree(home, ignore_errors=True)
        os.makedirs(home)
        env = dict(os.environ, HOME=home)
        env.pop('XDG_DATA_HOME', None)
        install = os.path.join(self.top, 'install.sh')
        result = subprocess.run([install], env=env, capture_output=True, check=True)
        self.assertEqual(result.stdout.decode('utf-8').split('\n')[0],
                         '%s is in your menu, started from %s.' % (HOSTILE_NAME, self.top))
        tgz_entry = os.path.join(home, '.local/share/applications/com.knight.KnightsQuest.desktop')
        written = []
        for entry in (deb_entry, tgz_entry):
            with self.subTest(entry):
                result = subprocess.run(['desktop-file-validate', entry], capture_output=True)
                self.assertEqual((result.returncode, result.stdout + result.stderr), (0, b''))
            fields = desktop_entry(entry)
            written.append((fields.get('Name'), fields.get('Comment')))
        # The same in both, and read as the name and the summary.
        self.assertEqual(written[0], written[1])
        self.assertEqual([desktop_string(value) for value in written[0]],
                         [HOSTILE_NAME, HOSTILE_SUMMARY], written[0])
        subprocess.run([install, '--uninstall'], env=env, check=True, stdout=subprocess.DEVNULL)
        self.assertEqual(os.listdir(home), [])

    def test_appstream_of_both_linux_packages_holds_the_game_as_written(self):
        for metainfo in (os.path.join(self.unpacked[os.path.basename(self.deb)],
                                      'usr/share/metainfo/com.knight.KnightsQuest.metainfo.xml'),
                         os.path.join(self.top, 'desktop/com.knight.KnightsQuest.metainfo.xml')):
            with self.subTest(metainfo):
                result = subprocess.run(['appstreamcli', 'validate', '--no-net', metainfo],
                                        capture_output=True)
                self.assertEqual(result.returncode, 0,
                                 (result.stdout + result.stderr).decode('utf-8', 'replace'))
                component = ET.parse(metainfo).getroot()
                self.assertEqual({
                    'name': component.findtext('name'),
                    'summary': component.findtext('summary'),
                    'developer_name': component.findtext('developer_name'),
                    'description': [''.join(p.itertext()) for p in component.find('description')],
                    'urls': {url.get('type'): url.text for url in component.findall('url')},
                    'releases': [(release.get('version'), release.get('date'))
                                 for release in component.find('releases')],
                }, {
                    'name': HOSTILE_NAME, 'summary': HOSTILE_SUMMARY,
                    'developer_name': HOSTILE_PUBLISHER, 'description': HOSTILE_PARAGRAPHS,
                    'urls': {'homepage': HOSTILE_HOMEPAGE, 'help': HOSTILE_SUPPORT},
                    'releases': [('3.1.4', '2026-12-01')],
                })

    def test_the_archives_date_every_file_on_the_release_day(self):
        with tarfile.open(self.packages['knights-quest-3.1.4-linux-x86_64.tar.gz']) as t:
            self.assertEqual({member.mtime for member in t.getmembers()}, {HOSTILE_EPOCH})
        data = subprocess.run(['dpkg-deb', '--fsys-tarfile', self.deb], capture_output=True,
                              check=True).stdout
        with tarfile.open(fileobj=io.BytesIO(data)) as t:
            self.assertEqual({member.mtime for member in t.getmembers()}, {HOSTILE_EPOCH})

    def test_each_package_holds_the_games_files_under_their_names(self):
        with zipfile.ZipFile(self.packages['knights-quest-3.1.4-windows-x64.zip']) as z:
            files = sorted(n for n in z.namelist() if not n.endswith('/'))
        self.assertEqual(files, ['Knight $X/Game.exe', 'KnightsQuest.exe'])
        listing = subprocess.run(['7z', 'l', '-slt', self.installer], capture_output=True,
                                 check=True).stdout.decode('utf-8')
        # Besides the files: the installer's own plug-ins, and its parts
        # that 7-Zip names by number.
        names = re.findall(r'^Path = (?!\$PLUGINSDIR|\[\d+\]$)(.+)$', listing, re.M)[1:]
        self.assertEqual(sorted(n.replace('\\', '/') for n in names),
                         files + ['Uninstall.exe'])
        with tarfile.open(self.packages['knights-quest-3.1.4-linux-x86_64.tar.gz']) as t:
            self.assertIn("knights-quest-3.1.4-linux-x86_64/Knight's Quest/game", t.getnames())
        listing = subprocess.run(['dpkg-deb', '-c', self.deb], capture_output=True,
                                 check=True).stdout.decode('utf-8')
        self.assertIn(" ./usr/lib/games/knights-quest/Knight's Quest/game\n", listing)

    def test_the_installer_installs_under_the_name_and_uninstalls_without_a_trace(self):
        # makensis writes 32-bit installers, which Wine runs with its 32-bit
        # part only.
        if not (os.access('/usr/lib/wine/wine', os.X_OK) and kernel_runs_32_bit_programs()):
            self.skipTest('this machine does not run 32-bit Windows programs, as the installer '
                          'is: no Wine 32-bit part, or a kernel without them')
        session = WineSession(WINDOWS)
        self.addCleanup(session.close)

        def wine(*args):
            return subprocess.run([session.wine, *args], env=session.env, capture_output=True,
                                  timeout=120)

        def settles(path, exists):
            """Whether `path` exists, or is gone, as `exists` says, within a
            minute: the uninstaller runs on from a copy of itself."""
            deadline = time.monotonic() + 60
            while os.path.lexists(path) != exists and time.monotonic() < deadline:
                time.sleep(0.1)
            return os.path.lexists(path) == exists

        result = wine('start', '/wait', '/unix', self.installer, '/S')
        self.assertEqual(result.returncode, 0, result.stderr)
        # Under Program Files, in the name's folder, with _ for what Windows
        # does not allow in a folder's name.
        folder_name = re.sub(r'[<>:"/\\|?*]', '_', HOSTILE_NAME)
        windows_folder = 'C:\\Program Files\\' + folder_name
        drive = os.path.join(session.env['WINEPREFIX'], 'drive_c')
        folder = os.path.join(drive, 'Program Files', folder_name)
        installed = sorted(os.path.relpath(os.path.join(d, n), folder)
                           for d, _, names in os.walk(folder) for n in names)
        self.assertEqual(installed, ['Knight $X/Game.exe', 'KnightsQuest.exe', 'Uninstall.exe'])
        shortcut = os.path.join(drive, 'ProgramData/Microsoft/Windows/Start Menu/Programs',
                                folder_name + '.lnk')
        self.assertTrue(os.path.isfile(shortcut), shortcut)

        exported = os.path.join(session.root, 'entry.reg')
        key = ('HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\'
               'com.knight.KnightsQuest')
        wine('reg', 'export', key, session.windows_path(exported), '/y')
        with open(exported, encoding='utf-16') as f:
            values = dict(re.findall(r'^"(\w+)"="(.*)"\r?$', f.read(), re.M))
        values = {name: re.sub(r'\\(.)', r'\1', value) for name, value in values.items()}
        self.assertEqual(
            {name: values.get(name) for name in (
                'DisplayName', 'Publisher', 'DisplayVersion', 'URLInfoAbout', 'HelpLink',
                'InstallLocation', 'UninstallString')},
            {'DisplayName': HOSTILE_NAME, 'Publisher': HOSTILE_PUBLISHER,
             'DisplayVersion': '3.1.4', 'URLInfoAbout': HOSTILE_HOMEPAGE,
             'HelpLink': HOSTILE_SUPPORT, 'InstallLocation': windows_folder,
             'UninstallString': '"%s\\Uninstall.exe"' % windows_folder})

        wine('start', '/wait', '/unix', os.path.join(folder, 'Uninstall.exe'), '/S')
        self.assertTrue(settles(folder, exists=False),
                        os.listdir(folder) if os.path.exists(folder) else '')
        self.assertFalse(os.path.lexists(shortcut))
        self.assertNotEqual(wine('reg', 'query', key).returncode, 0, 'the entry is still there')


class GameFileRefusedTest(unittest.TestCase):
    """A game file, or an option, that breaks a rule stops scripts/package.sh
    before it makes anything, with the file, the key and the rule; and the
    script's own options."""

    @classmethod
    def setUpClass(cls):
        cls.source = copy_sources(os.path.join(WORK, 'refused-game-files'))
        cls.studio = os.path.join(WORK, 'refused-studio')
        shutil.rmtree(cls.studio, ignore_errors=True)
        # The game's programs where its commands name them: stand-ins that
        # are programs of their systems by their first bytes.
        for program, head in (('linux/bin/etoile-tactics', '#!/bin/sh\n'),
                              ('windows/Binaries/Win64/Etoile Tactics.exe', 'MZ')):
            os.makedirs(os.path.dirname(os.path.join(cls.studio, program)), exist_ok=True)
            with open(os.path.join(cls.studio, program), 'w') as f:
                f.write(head)
        shutil.copy(os.path.join(ROOT, 'examples', 'etoile', 'etoile.png'), cls.studio)
        for size, name in (('256x200', 'wide.png'), ('128x128', 'small.png')):
            subprocess.run(['convert', '-size', size, 'xc:#123456', os.path.join(cls.studio, name)],
                           check=True)
        with open(os.path.join(cls.studio, 'password'), 'w') as f:
            f.write('x\n')
        # The last good packages, which nothing refused may touch.
        cls.packages = os.path.join(cls.source, 'build', 'packages')
        os.makedirs(cls.packages)
        with open(os.path.join(cls.packages, 'last-good.zip'), 'w') as f:
            f.write('the last release\n')

    def run_script(self, *args, game=None):
        arguments = list(args)
        if game is not None:
            path = os.path.join(self.studio, 'game.json')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(game)
            arguments += ['--game', path]
        # The date is the game file's unless SOURCE_DATE_EPOCH is given.
        env = {k: v for k, v in os.environ.items() if k != 'SOURCE_DATE_EPOCH'}
        result = subprocess.run(['bash', 'scripts/package.sh', *arguments], cwd=self.source,
                                capture_output=True, text=True, timeout=600, env=env)
        return result.returncode, re.sub(r'\s+', ' ', result.stdout + result.stderr)

    def assert_nothing_made(self):
        self.assertEqual(os.listdir(self.packages), ['last-good.zip'])
        self.assertFalse(os.path.exists(os.path.join(self.source, 'build', 'packages.staging')))

    def test_each_broken_rule_stops_with_its_message(self):
        good = json.loads(read(os.path.join(ROOT, 'examples', 'etoile', 'game.json')))
        cases = [
            ('an unknown key', {'colour': 'blue'}, '"colour": is not a key of the game file'),
            ('a misspelt key', {'pubisher': 'x'}, 'Did you mean "publisher"?'),
            ('a misspelt key inside', {'command': {'linx': './x'}}, 'Did you mean "linux"?'),
            ('a wrong type', {'version': 2}, '"version": must be a string, not a number'),
            ('a package name with capitals', {'package': 'Etoile'}, "Debian's rule"),
            ('a version with a leading zero', {'version': '1.02.0'}, 'major.minor.patch'),
            ('a number above 65535', {'version': '1.65536.0'}, 'at most 65535'),
            ('an id of two parts', {'id': 'com.etoile'}, 'at least three parts'),
            ('a name too long', {'name': 'x' * 65}, 'must be 1 to 64 characters long'),
            ('a name that turns text around', {'name': 'Etoile \u202e'},
             'holds the control character U+202E'),
            ('a launcher name with .exe', {'launcher': 'Etoile.exe'}, 'leave it out'),
            ('a non-square icon', {'icon': 'wide.png'}, 'is 256 by 200'),
            ('an icon too small', {'icon': 'small.png'}, 'at least 256 pixels'),
            ('an icon that is not there', {'icon': 'none.png'}, 'does not exist'),
            ('a missing folder', {'folders': {'linux': 'nowhere', 'windows': 'windows'}},
             'which is not a folder'),
            ('no command at all', {'command': {}}, 'must give the command for'),
            ('a missing required key', {'id': None}, '"id": is required and missing'),
            ('half of the signing', {'signing': {'pkcs12': 'etoile.png'}}, 'is half given'),
            ('a signing password that does not open it',
             {'signing': {'pkcs12': 'etoile.png', 'passwordFile': 'password'}},
             'does not open with the password given'),
            ('an unknown licence', {'license': 'MTI'}, 'Did you mean "MIT"?'),
            ('a homepage without https', {'homepage': 'http://etoile.example/'}, 'https://'),
            ('a key given twice', None, '"name": is given twice'),
            ('a command that names a file the folder lacks',
             {'command': {'linux': './bin/etoile', 'windows': '.\\Binaries\\Etoile'}},
             'names "./bin/etoile", and no file of that name is in the package'),
            ('a Linux command that names a Windows program',
             {'command': {'linux': '"./Binaries/Win64/Etoile Tactics.exe"'},
              'folders': {'linux': 'windows'}}, 'names a Windows program'),
            ('a .deb without a maintainer', {'maintainer': None}, 'which a .deb must name'),
        ]
        for what, change, message in cases:
            with self.subTest(what):
                game = dict(good, folders={'linux': 'linux', 'windows': 'windows'})
                game.update(change or {})
                game = {key: value for key, value in game.items() if value is not None}
                text = json.dumps(game, ensure_ascii=False)
                if change is None:
                    text = text.replace('{', '{"name": "Twice", ', 1)
                code, output = self.run_script(game=text)
                self.assertNotEqual(code, 0, output)
                self.assertIn(message, output)
                self.assertIn('game.json', output)
                self.assert_nothing_made()
        with self.subTest('not JSON'):
            code, output = self.run_script(game='{"name": "x"')
            self.assertNotEqual(code, 0, output)
            self.assertIn('is not valid JSON', output)
            self.assert_nothing_made()

    def test_a_misspelt_option_stops_with_the_one_meant(self):
        # The example game's programs, for both systems, so that the game
        # file itself passes.
        both = os.path.join(self.studio, 'both')
        os.makedirs(both, exist_ok=True)
        for program, head in (('Quorvane', '#!/bin/sh\n'), ('Quorvane.exe', 'MZ')):
            with open(os.path.join(both, program), 'w') as f:
                f.write(head)
        code, output = self.run_script('-DQUORVANE_SIGN_PASSWORD=' + os.path.join(
            self.studio, 'password'), '-DQUORVANE_GAME_DIR=' + both)
        self.assertNotEqual(code, 0, output)
        self.assertIn('-DQUORVANE_SIGN_PASSWORD is not a setting of this project. Did you mean '
                      '"QUORVANE_SIGN_PASSWORD_FILE"?', output)
        self.assert_nothing_made()
        code, output = self.run_script('--require-signing', '-DQUORVANE_GAME_DIR=' + both)
        self.assertNotEqual(code, 0, output)
        self.assertIn('Signing is required', output)
        self.assert_nothing_made()

    def test_help_unknown_options_and_the_dry_run_touch_nothing(self):
        code, output = self.run_script('--help')
        self.assertEqual(code, 0, output)
        self.assertIn('Usage: bash scripts/package.sh', output)
        code, output = self.run_script('--signed')
        self.assertEqual(code, 2, output)
        self.assertIn('unknown option "--signed"', output)
        game = read(os.path.join(ROOT, 'examples', 'etoile', 'game.json')).decode()
        game = game.replace('"folders": { "windows": "windows", "linux": "linux" }',
                            '"folders": { "windows": "windows", "linux": "linux" }, '
                            '"build": 7, "released": "2026-12-01"')
        game = game.replace('"name": "' + ETOILE + '"', '"name": "M\u00f6rk Hamn: Ash & Tide"')
        before = sorted(os.listdir(os.path.join(self.source, 'build')))
        code, output = self.run_script('--dry-run', game=game)
        self.assertEqual(code, 0, output)
        for text in ('etoile-tactics-2.1.0.7-beta.2-windows-x64.zip',
                     'etoile-tactics_2.1.0.7~beta.2_amd64.deb',
                     'id 3 (the game command): ' + ETOILE_WINDOWS_COMMAND,
                     'id 3 (the game command): ./bin/etoile-tactics',
                     'id 4 (the box\'s title): M\u00f6rk Hamn: Ash & Tide',
                     'the game from ' + os.path.join(self.studio, 'linux'), 'unsigned',
                     # A name Windows cannot give a folder: its folders take a safe form.
                     'installFolder: M\u00f6rk Hamn_ Ash & Tide (the default)',
                     'installs into "M\u00f6rk Hamn_ Ash & Tide" under Program Files',
                     'The support log\'s folder: "M\u00f6rk Hamn_ Ash & Tide"',
                     'Every date of the packages: 2026-12-01, from the game file\'s "released"'):
            self.assertIn(text, output)
        self.assert_nothing_made()
        self.assertEqual(sorted(os.listdir(os.path.join(self.source, 'build'))),
                         sorted(set(before) | {'package-logs', 'tools', 'package.lock'}))


def launch(desktop, record, env=None):
    """Starts the desktop entry `desktop` as a desktop does (gio launch);
    returns the fields of the stand-in game's record, written to `record`."""
    if os.path.exists(record):
        os.unlink(record)
    subprocess.run(['gio', 'launch', desktop], check=True, timeout=60,
                   env=dict(env or os.environ, STAND_IN_RECORD=record))
    # gio returns once it has started the launcher; the game's record is the
    # event that says it ran.
    deadline = time.monotonic() + 60
    while not os.path.exists(record) and time.monotonic() < deadline:
        time.sleep(0.05)
    return read(record).split(b'\0')


def read(path):
    with open(path, 'rb') as f:
        return f.read()


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--host', required=True)
    parser.add_argument('--windows', required=True)
    options, rest = parser.parse_known_args()
    HOST = os.path.abspath(options.host)
    WINDOWS = os.path.abspath(options.windows)
    unittest.main(argv=[sys.argv[0], '-v', *rest])
