"""Checks of the build itself, run after the Linux and Windows test builds:

- the Linux string table and the Windows one, read back from the .exe, hold
  the same texts for every launcher, the product's and the tests';
- two clean builds of the same sources, in two folders whose names have
  blanks and characters beyond ASCII, give byte-identical executables for
  every preset that ships one;
- a build after a change rebuilds what the change reaches: a new version or
  manifest every launcher, product and test ones; a new text only what
  compiles the texts, never the core.

    test_builds.py --host build/host --windows build/windows-x64
"""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from harness.resources import version_block, wrestool

HOST = None
WINDOWS = None
WORK = os.path.join(ROOT, 'build', 'build-checks')
# What a build reads: the sources and the build description, nothing else.
SOURCES = ['CMakeLists.txt', 'CMakePresets.json', 'cmake', 'res', 'src']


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


def windows_table(exe):
    """{id: text bytes, UTF-8} as the executable's string table holds them."""
    listing = subprocess.run(['wrestool', '-l', '--type=6', exe], capture_output=True,
                             text=True, check=True).stdout
    table = {}
    for block in re.findall(r'--name=(\d+)', listing):
        data = wrestool(exe, '--type=6', '--name=' + block)
        offset, index = 0, 0
        while offset + 2 <= len(data) and index < 16:
            length = int.from_bytes(data[offset:offset + 2], 'little')
            text = data[offset + 2:offset + 2 + 2 * length].decode('utf-16-le', 'surrogatepass')
            if text:
                table[(int(block) - 1) * 16 + index] = text.encode('utf-8', 'surrogatepass')
            offset += 2 + 2 * length
            index += 1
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


class ReproducibleBuildTest(unittest.TestCase):

    def test_two_builds_in_folders_of_other_names_give_the_same_bytes(self):
        first = copy_sources(os.path.join(WORK, 'Mes Projets \u00e9t\u00e9', 'quorvane'))
        second = copy_sources(os.path.join(WORK, 'other place \u30b2\u30fc\u30e0', 'q 2'))
        for preset in ('release', 'windows-x64', 'windows-x86'):
            with self.subTest(preset):
                self.assertEqual(digest(build(first, preset)), digest(build(second, preset)))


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

    def test_a_changed_version_or_manifest_reaches_every_launcher(self):
        source = copy_sources(os.path.join(WORK, 'incremental-windows'), with_tests=True)
        subprocess.run(['cmake', '--preset', 'windows-x64'], cwd=source, check=True,
                       stdout=subprocess.DEVNULL)
        rebuild(source, 'windows-x64')
        build = os.path.join(source, 'build', 'windows-x64')
        launchers = [os.path.join(build, 'QuorvaneLauncher.exe')] + [
            os.path.join(build, 'tests', name) for name in os.listdir(os.path.join(build, 'tests'))
            if re.fullmatch(r'Launcher\w+\.exe', name)]
        self.assertGreater(len(launchers), 10)
        # Each change on its own: a new version rebuilds the manifest too.
        edit(os.path.join(source, 'res', 'launcher.manifest.in'), r'<assembly ',
             '<!-- changed -->\n<assembly ')
        rebuild(source, 'windows-x64')
        for exe in launchers:
            with self.subTest(os.path.basename(exe)):
                manifest = wrestool(exe, '--type=24', '--name=1').decode()
                self.assertIn('<!-- changed -->', manifest)
        edit(os.path.join(source, 'CMakeLists.txt'), r'(project\(\w+ VERSION )[\d.]+',
             r'\g<1>2.3.4.5')
        rebuild(source, 'windows-x64')
        for exe in launchers:
            with self.subTest(os.path.basename(exe)):
                self.assertEqual(version_block(exe), ([2, 3, 4, 5], [2, 3, 4, 5]))
                strings = wrestool(exe, '--type=16').decode('utf-16-le', 'replace')
                for key in ('FileVersion', 'ProductVersion'):
                    self.assertRegex(strings, key + r'\x00+2\.3\.4\.5\x00')
                manifest = wrestool(exe, '--type=24', '--name=1').decode()
                self.assertIn('name="Quorvane.Launcher" version="2.3.4.5"', manifest)

    def test_a_changed_text_rebuilds_only_what_compiles_the_texts(self):
        source = copy_sources(os.path.join(WORK, 'incremental-release'))
        build(source, 'release')
        edit(os.path.join(source, 'res', 'LauncherTexts.h'), r'"Quorvane"', '"Quorvane!"')
        output = rebuild(source, 'release')
        compiled = re.findall(r'Building CXX object (\S+)', output)
        self.assertEqual([path for path in compiled if 'OwnModule' not in path], [], output)
        self.assertTrue(compiled, output)


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--host', required=True)
    parser.add_argument('--windows', required=True)
    options, rest = parser.parse_known_args()
    HOST = os.path.abspath(options.host)
    WINDOWS = os.path.abspath(options.windows)
    unittest.main(argv=[sys.argv[0], '-v', *rest])
