#!/usr/bin/env python3
"""The game file's rules, as the build reads them (`GameText check FILE`)
and as studios' editors read them (res/game.schema.json, which the same
table writes):

- the committed schema is the tool's `schema` output, byte for byte;
- for one table of game files, each the valid base with one key changed,
  jsonschema (draft 2020-12) and the tool give the same verdict, and it is
  the expected one; a refusal's message names the key it breaks. What a
  schema cannot know (files, a PNG's size, a date that does not exist, bytes)
  is a small table of its own, each with its reason;
- every key of the schema that has a rule beyond its type has a refused row
  in that table, so a rule added without one fails here;
- the messages of a few refusals name the key and the rule; a file nested
  1,000 deep is refused with a message.

Every file is written under build/game-rules.

    python3 tests/build/test_game_rules.py --tool build/host/tools/GameText
"""

import argparse
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import unittest

import jsonschema

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WORK = os.path.join(ROOT, 'build', 'game-rules')
SCHEMA = os.path.join(ROOT, 'res', 'game.schema.json')
TOOL = os.path.join(ROOT, 'build', 'host', 'tools', 'GameText')
# Only a broken tool takes this long; the test does not wait otherwise.
TIMEOUT = 30

BASE = {
    'name': "Knight's Quest",
    'id': 'com.studio.Knight',
    'package': 'knights-quest',
    'launcher': 'Knight',
    'version': '1.2.0',
    'command': {'linux': './Knight'},
}
DROP = object()  # a change that leaves the key out
OK = None        # the verdict of a file that both accept

HOSTILE = ["it's", 'a "quoted" word', '$HOME', '${X}', '@X@', 'Knights & Dragons', '<Knight>',
           'C:\\Games\\Knight', '100% Knight', 'Knight; Quest', '[ Knight ]', 'Knight ]==]',
           'un.Knight', 'Chevalier é', '騎士 星']
FORBIDDEN = [('U+202E', '\u202e'), ('U+2066', '\u2066'), ('U+2028', '\u2028'),
             ('U+200F', '\u200f'), ('U+061C', '\u061c')]
CONTROLS = [('a tab', '\t'), ('DEL', '\x7f'), ('U+0085', '\x85')]

# (what, changes to the base, the key the tool's message names, or OK).
CASES = [
    ('the base', {}, OK),
    *[('the name %r' % text, {'name': text}, OK) for text in HOSTILE],
    ('a summary of every hostile text', {'summary': ' '.join(HOSTILE[:8])}, OK),
    ('a command with hostile arguments',
     {'command': {'linux': './Knight --say "$HOME ${X} @X@ & <> \\ % ; [ ] ]==]"'}}, OK),
    ('30 Chinese characters in a 64-character name', {'name': 'K' * 34 + '騎' * 30}, OK),
    ('a tab inside a command', {'command': {'linux': './Knight\t-windowed'}}, OK),
    ('both commands, the Windows one quoted with a blank',
     {'command': {'windows': '".\\My Knight\\Knight" -x', 'linux': './Knight'}}, OK),
    ('a 254-byte command', {'command': {'linux': './' + 'K' * 252}}, OK),
    ('a 120-column one-line description', {'description': ('Knight ' * 20)[:120]}, OK),
    ('a description of paragraphs and tabs', {'description': 'One.\n\n\tTwo.\n'}, OK),
    ('version 1.65535.0', {'version': '1.65535.0'}, OK),
    ('a pre-release', {'version': '1.2.0-beta.2'}, OK),
    ('build 7', {'build': 7}, OK),
    ('released 2026-12-01', {'released': '2026-12-01'}, OK),
    ('released on a leap day', {'released': '2028-02-29'}, OK),
    ('every text key given', {
        '$schema': '../res/game.schema.json', 'publisher': 'Studio', 'copyright': '2026 Studio',
        'maintainer': 'Studio <support@studio.example>', 'homepage': 'https://studio.example/',
        'support': 'https://studio.example/help', 'license': 'MIT',
        'categories': ['Game', 'StrategyGame'], 'installFolder': "Knight's Quest"}, OK),
    ('a LicenseRef', {'license': 'LicenseRef-studio-terms'}, OK),
    ('files that exist', {'icon': 'icon.png', 'licenseFile': 'licence.txt'}, OK),
    ('signing with a password file',
     {'signing': {'pkcs12': 'key.p12', 'passwordFile': 'password.txt', 'required': True}}, OK),
    ('signing with a password variable',
     {'signing': {'pkcs12': 'key.p12', 'passwordVariable': 'KNIGHT_KEY'}}, OK),

    *[('%s in the name' % what, {'name': 'Knight%sQuest' % c}, 'name') for what, c in FORBIDDEN],
    *[('%s in the %s' % (what, key), {key: 'Knight%sQuest' % c}, key)
      for what, c in CONTROLS for key in ('name', 'summary')],
    ('U+0000 in the name', {'name': 'Knight\0Quest'}, 'name'),
    ('a line break at the end of the name', {'name': 'Knight\n'}, 'name'),
    ('an empty name', {'name': ''}, 'name'),
    ('a name with a trailing blank', {'name': 'Knight '}, 'name'),
    ('a 65-character name', {'name': 'K' * 65}, 'name'),
    ('no name', {'name': DROP}, 'name'),
    ('an id of two parts', {'id': 'com.Knight'}, 'id'),
    ('a 129-character id', {'id': 'com.studio.' + 'K' * 118}, 'id'),
    ('package con', {'package': 'con'}, 'package'),
    ('package nul', {'package': 'nul'}, 'package'),
    *[('launcher %s' % name, {'launcher': name}, 'launcher')
      for name in ['CON', 'Con', 'con.x', 'Uninstall', 'install.sh', 'desktop', 'Game.exe',
                   'Game.']],
    ('version 1.02.0', {'version': '1.02.0'}, 'version'),
    ('version 1.65536.0', {'version': '1.65536.0'}, 'version'),
    ('a 65-character version', {'version': '1.2.3-' + 'b' * 59}, 'version'),
    ('build 65536', {'build': 65536}, 'build'),
    ('build -1', {'build': -1}, 'build'),
    ('released 2026-13-01', {'released': '2026-13-01'}, 'released'),
    ('a 129-character publisher', {'publisher': 'K' * 129}, 'publisher'),
    ('a maintainer without an address', {'maintainer': 'Studio'}, 'maintainer'),
    ('a maintainer with an empty address', {'maintainer': 'Studio <>'}, 'maintainer'),
    ('a homepage with a line break', {'homepage': 'https://studio.example/\nx'}, 'homepage'),
    ('a homepage with http://', {'homepage': 'http://studio.example/'}, 'homepage'),
    ('support with a blank', {'support': 'https://studio.example/a b'}, 'support'),
    ('an 81-character summary', {'summary': 'K' * 81}, 'summary'),
    ('a 5,000-character description', {'description': 'K' * 5000}, 'description'),
    ('an unknown licence', {'license': 'GPL'}, 'license'),
    ('an empty licence file', {'licenseFile': ''}, 'licenseFile'),
    ('a copyright with a trailing blank', {'copyright': '2026 Studio '}, 'copyright'),
    ('an empty icon', {'icon': ''}, 'icon'),
    ('a control character in $schema', {'$schema': 'game\x01.json'}, '$schema'),
    ('a 255-byte command', {'command': {'linux': './' + 'K' * 253}}, 'command.linux'),
    ('a command of blanks', {'command': {'linux': '   '}}, 'command.linux'),
    ('a command with a trailing blank', {'command': {'linux': './Knight '}}, 'command.linux'),
    ('a quoted program with a trailing blank', {'command': {'windows': '"./Game " -x'}},
     'command.windows'),
    ('a quoted program that is empty', {'command': {'windows': '"" -x'}}, 'command.windows'),
    ('no command', {'command': DROP}, 'command'),
    ('command {}', {'command': {}}, 'command'),
    ('a command for another system', {'command': {'linux': './Knight', 'mac': './Knight'}},
     'command.mac'),
    ('an empty Windows folder', {'folders': {'windows': ''}}, 'folders.windows'),
    ('a line break in the Linux folder', {'folders': {'linux': 'linux\n'}}, 'folders.linux'),
    ('categories without Game', {'categories': ['StrategyGame']}, 'categories'),
    ('a category with a blank', {'categories': ['Game', 'Strategy Game']}, 'categories[1]'),
    ('an install folder ending with a dot', {'installFolder': 'Knight.'}, 'installFolder'),
    ('an install folder with a colon', {'installFolder': 'Knight: Quest'}, 'installFolder'),
    ('signing with both passwords', {'signing': {
        'pkcs12': 'key.p12', 'passwordFile': 'password.txt', 'passwordVariable': 'KEY'}},
     'signing'),
    ('signing with no password', {'signing': {'pkcs12': 'key.p12'}}, 'signing'),
    ('signing with an empty certificate', {'signing': {'pkcs12': '', 'passwordVariable': 'KEY'}},
     'signing.pkcs12'),
    ('signing with an empty password file', {'signing': {'pkcs12': 'key.p12', 'passwordFile': ''}},
     'signing.passwordFile'),
    ('signing with a password variable of a dash',
     {'signing': {'pkcs12': 'key.p12', 'passwordVariable': 'KNIGHT-KEY'}},
     'signing.passwordVariable'),
    ('an unknown key', {'platform': 'linux'}, 'platform'),
]

# What a schema by its nature cannot know, which the tool alone refuses:
# (what, changes, the key, what the tool's message says, why the schema cannot).
SCHEMA_CANNOT = [
    ('an icon that is not there', {'icon': 'missing.png'}, 'icon', 'does not exist',
     'a schema does not look at the disk'),
    ('an icon of 16 pixels', {'icon': 'small.png'}, 'icon', 'at least 256 pixels',
     'a schema does not read a PNG'),
    ('released 2026-02-30', {'released': '2026-02-30'}, 'released', 'does not exist',
     'the pattern takes days up to 31 in every month'),
    ('a command of 254 characters in 255 bytes', {'command': {'linux': './é' + 'K' * 251}},
     'command.linux', 'at most 254 bytes', 'a schema counts characters, not bytes'),
]


def png(width, height):
    """The start of a PNG file: its signature and header, all the tool reads."""
    return (b'\x89PNG\r\n\x1a\n' + struct.pack('>I', 13) + b'IHDR'
            + struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))


def setUpModule():
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(WORK)
    for name, content in [('icon.png', png(256, 256)), ('small.png', png(16, 16)),
                          ('licence.txt', b'Terms.\n'), ('key.p12', b'not a real key'),
                          ('password.txt', b'secret\n')]:
        with open(os.path.join(WORK, name), 'wb') as out:
            out.write(content)


def game(changes):
    result = dict(BASE)
    for key, value in changes.items():
        if value is DROP:
            del result[key]
        else:
            result[key] = value
    return result


def write(name, text):
    path = os.path.join(WORK, re.sub(r'[^A-Za-z0-9]+', '-', name).strip('-') + '.json')
    with open(path, 'w', encoding='utf-8', newline='\n') as out:
        out.write(text)
    return path


def check(path):
    """The tool's verdict on the file: True or False, and its message."""
    run = subprocess.run([TOOL, 'check', path], capture_output=True, timeout=TIMEOUT)
    message = run.stderr.decode('utf-8', 'replace')
    if run.returncode not in (0, 1):
        raise AssertionError('GameText check ended with %d: %s' % (run.returncode, message))
    return run.returncode == 0, message


def validator():
    with open(SCHEMA, encoding='utf-8') as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    return jsonschema.Draft202012Validator(schema)


def schema_keys(schema, prefix=''):
    """Every key of the schema, as the tool names it ("command.linux",
    "categories[]"), with its schema."""
    for name, inner in schema.get('properties', {}).items():
        key = prefix + name
        yield key, inner
        yield from schema_keys(inner, key + '.')
        if 'items' in inner:
            yield key + '[]', inner['items']
            yield from schema_keys(inner['items'], key + '[].')


class SchemaFileTest(unittest.TestCase):
    def test_committed_schema_is_the_tools(self):
        made = subprocess.run([TOOL, 'schema'], capture_output=True, check=True,
                              timeout=TIMEOUT).stdout
        with open(SCHEMA, 'rb') as f:
            self.assertEqual(f.read(), made, 'res/game.schema.json is not what "GameText schema" '
                             'writes; write it again: GameText schema > res/game.schema.json')


class SchemaAndToolTest(unittest.TestCase):
    def test_both_give_the_expected_verdict(self):
        schema = validator()
        for row, (what, changes, key) in enumerate(CASES):
            with self.subTest(what):
                text = json.dumps(game(changes), ensure_ascii=False, indent=2)
                path = write('%03d %s' % (row, what), text)
                with open(path, encoding='utf-8') as f:
                    by_schema = schema.is_valid(json.load(f))
                by_tool, message = check(path)
                self.assertEqual(by_schema, by_tool, 'the schema and the tool disagree: ' + (
                    message or 'the tool takes the file'))
                self.assertEqual(by_tool, key is OK, message or 'both take the file')
                if key is not OK:
                    self.assertIn('"%s": ' % key, message)

    def test_what_only_the_tool_knows(self):
        schema = validator()
        for what, changes, key, refusal, why in SCHEMA_CANNOT:
            with self.subTest(what):
                path = write(what, json.dumps(game(changes), ensure_ascii=False))
                with open(path, encoding='utf-8') as f:
                    self.assertTrue(schema.is_valid(json.load(f)), why)
                by_tool, message = check(path)
                self.assertFalse(by_tool)
                self.assertIn('"%s": ' % key, message)
                self.assertIn(refusal, message)

    def test_every_rule_has_a_refused_row(self):
        with open(SCHEMA, encoding='utf-8') as f:
            keys = dict(schema_keys(json.load(f)))
        beyond_type = {'description', 'type', 'properties', 'items', 'additionalProperties'}
        ruled = {key for key, inner in keys.items() if set(inner) - beyond_type}
        refused = {re.sub(r'\[\d+\]', '[]', key) for _, _, key in CASES if key is not OK}
        self.assertGreater(len(ruled), 20)
        self.assertEqual(ruled - refused, set(), 'keys with a rule and no refused row')


class MessageTest(unittest.TestCase):
    def test_refusals_name_the_key_and_the_rule(self):
        # Each row: changes to the base, or the file's whole text.
        rows = [
            ('a package with a blank', {'package': 'knights quest'},
             r'game-file-[a-z-]+\.json: "package": must follow Debian\'s rule'),
            ('url for homepage', {'url': 'https://studio.example/'},
             r'"url": is not a key of the game file\. Did you mean "homepage"\? The keys are: '),
            ('a misspelt publisher', {'pubisher': 'Studio'},
             r'"pubisher": .* Did you mean "publisher"\?'),
            ('a misspelt licence', {'license': 'MTI'},
             r'"license": is not an SPDX licence id .* Did you mean "MIT"\?'),
            ('a key given twice', json.dumps(BASE)[:-1] + ', "name": "Other"}',
             r'"name": is given twice'),
            ('a missing comma', '{\n  "name": "Knight"\n  "id": "com.studio.Knight"\n}',
             r'is not valid JSON: .*line 3, column [0-9]+'),
            ('a file nested 1,000 deep', '{"name": ' + '[' * 1000 + ']' * 1000 + '}',
             r'is nested deeper than a game file is'),
        ]
        for what, file, pattern in rows:
            with self.subTest(what):
                text = json.dumps(game(file)) if isinstance(file, dict) else file
                ok, message = check(write('game-file-' + what, text))
                self.assertFalse(ok)
                self.assertRegex(message, pattern)


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--tool', default=TOOL)
    args, rest = parser.parse_known_args()
    TOOL = os.path.abspath(args.tool)
    if not os.access(TOOL, os.X_OK):
        sys.exit('No tool at %s: build it (cmake --preset host) or give --tool' % TOOL)
    unittest.main(argv=[sys.argv[0], *rest])
