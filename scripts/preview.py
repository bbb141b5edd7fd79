"""A studio's preview of its boxes (scripts/pictures.sh --game): the
launchers built from the studio's game file show the main boxes, the game
missing and the game stopped as it started, with the studio's title and
command, from the real zenity on Linux and under Wine, in each language the
studio names. Writes build/pictures/<language>-<system>-<box>.png.

    preview.py GAME_FILE LANGUAGES LINUX_BUILD WINDOWS_BUILD"""

import json
import ntpath
import os
import shutil
import subprocess
import sys
import tempfile

from harness.display import Xvfb, real_tool_alone, screenshot, take_box
from harness.wine import WineSession

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'build', 'pictures')
# Locales by the names the studio gives.
LOCALES = {'en': 'en_US.UTF-8', 'de': 'de_DE.UTF-8', 'es': 'es_ES.UTF-8', 'fr': 'fr_FR.UTF-8',
           'ja': 'ja_JP.UTF-8', 'ko': 'ko_KR.UTF-8', 'pl': 'pl_PL.UTF-8', 'pt_BR': 'pt_BR.UTF-8',
           'ru': 'ru_RU.UTF-8', 'tr': 'tr_TR.UTF-8', 'zh_CN': 'zh_CN.UTF-8', 'zh_TW': 'zh_TW.UTF-8'}
# A game that ends as soon as it starts: it crashes.
CRASH = 'int main(void) { volatile int *nothing = 0; return *nothing; }\n'


def program(command, build):
    """The program that `command` starts, by the launcher's own rule, which
    the text tool that configuring `build` made applies."""
    tool = os.path.join(build, 'tools', 'GameText')
    found = subprocess.run([tool, 'program', command], capture_output=True, text=True,
                           check=True).stdout.rstrip('\n')
    return found.replace('\\', '/')


def in_folder(system, folder, command, relative):
    """Where the program `relative`, which `command` starts, lies in the
    game's folder. A stand-in game is put there, and the preview writes
    nowhere but its own folder: a program elsewhere (an absolute path, or
    ".." out of the folder) is refused before any box is shown, never
    overwritten."""
    folder = os.path.normpath(folder)
    target = os.path.normpath(os.path.join(folder, relative))
    if os.path.isabs(relative) or (system == 'windows' and ntpath.splitdrive(relative)[0]):
        why = 'its program "%s" is an absolute path' % relative
    elif os.path.commonpath([folder, target]) != folder:
        why = 'its program "%s" leads out of the game\'s folder' % relative
    else:
        return target
    sys.exit('preview: the %s command "%s" is refused: %s. A game\'s command names its program '
             'from the game\'s folder, and the preview puts a stand-in game only there; nothing '
             'was made.' % (system, command, why))


def place_crashing_game(target, compiler, work):
    """Puts a program that crashes as it starts at `target`, in the game's folder."""
    source = os.path.join(work, 'crash.c')
    with open(source, 'w') as f:
        f.write(CRASH)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run([compiler, '-O0', '-o', target, source], check=True)
    return target


def each_box(system, game, languages, build, folder, compiler, show):
    """Calls show(language, box, picture) for each box and language, with
    the game missing from `folder`, then there and crashing as it starts."""
    command = game['command'][system]
    relative = program(command, build)
    if system == 'windows' and '.' not in os.path.basename(relative):
        relative += '.exe'
    target = in_folder(system, folder, command, relative)
    for box in ('missing', 'crashed'):
        if box == 'crashed':
            place_crashing_game(target, compiler, os.path.dirname(folder))
        for language in languages:
            picture = os.path.join(OUT, '%s-%s-%s.png' % (language, system, box))
            if not show(language, box, picture):
                raise RuntimeError('no %s box in %s on %s' % (box, language, system))
            print('wrote', os.path.relpath(picture, ROOT))


def linux_boxes(game, languages, build, work):
    folder = os.path.join(work, 'linux', game['package'])
    os.makedirs(folder)
    launcher = os.path.join(folder, game['launcher'])
    shutil.copy(os.path.join(build, game['launcher']), launcher)
    display = Xvfb()
    tools = tempfile.mkdtemp(prefix='preview-tool-')
    path = real_tool_alone('zenity', tools)

    def show(language, box, picture):
        env = dict(os.environ, DISPLAY=display.display, LANG=LOCALES[language], PATH=path,
                   XDG_STATE_HOME=os.path.join(work, 'state'))
        for name in ('WAYLAND_DISPLAY', 'LANGUAGE', 'LC_ALL', 'LC_MESSAGES'):
            env.pop(name, None)
        process = subprocess.Popen([launcher], cwd=folder, env=env, stderr=subprocess.DEVNULL)
        # The watcher tells of a crash once the launcher has gone.
        shown = take_box(display.display, game['name'], None if box == 'crashed' else process,
                         picture)
        process.wait(timeout=60)
        return shown is not None

    try:
        each_box('linux', game, languages, build, folder, 'gcc', show)
    finally:
        display.stop()
        shutil.rmtree(tools)


def windows_boxes(game, languages, build, work):
    folder = os.path.join(work, 'windows', game['package'])
    os.makedirs(folder)
    exe = os.path.join(folder, game['launcher'] + '.exe')
    shutil.copy(os.path.join(build, game['launcher'] + '.exe'), exe)
    session = WineSession(build)

    def show(language, box, picture):
        mark = '%s-%s' % (language, box)
        result = session.run(exe, folder, env={'LANG': LOCALES[language],
                                               'LC_ALL': LOCALES[language], 'PREVIEW': mark},
                             until_gone='PREVIEW=' + mark, on_box=lambda window: screenshot(
                                 session.env['DISPLAY'], window, picture))
        return bool(result.captions)

    try:
        each_box('windows', game, languages, build, folder, 'x86_64-w64-mingw32-gcc', show)
    finally:
        session.close()


def main():
    game_file, languages, linux_build, windows_build = sys.argv[1:5]
    with open(game_file, encoding='utf-8') as f:
        game = json.load(f)
    languages = [l for l in languages.split(',') if l]
    unknown = [l for l in languages if l not in LOCALES]
    if unknown:
        sys.exit('preview: no such language: %s (the languages: %s)'
                 % (', '.join(unknown), ', '.join(sorted(LOCALES))))
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix='preview-')
    try:
        if game['command'].get('linux'):
            linux_boxes(game, languages, linux_build, work)
        if game['command'].get('windows'):
            windows_boxes(game, languages, windows_build, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
