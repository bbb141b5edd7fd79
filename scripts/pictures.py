"""Takes the pictures of the error box for the README (scripts/pictures.sh
runs it after building both launchers): the game is missing from a folder
such as a player's, and each dialog tool shows why, in English, and zenity
in Chinese and in Russian too; and, in zenity, a game that ends as it starts
because a library it needs is not installed; and under Wine, a Windows game
whose Visual C++ runtime is missing, as its watcher tells it."""

import os
import shutil
import subprocess
import tempfile

from harness.display import Xvfb, real_tool_alone, screenshot, take_box
from harness.wine import WineSession

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'docs', 'boxes')
# A folder such as a player's, the same on every machine, and the player's
# home, where the launcher's log goes.
FOLDER = '/tmp/quorvane-pictures/Games/Quorvane'
HOME = '/tmp/quorvane-pictures/home/player'


def player_env(display, tools, tool, lang):
    """The environment of a player with the real `tool` alone and the
    locale `lang`, whatever this machine's."""
    env = dict(os.environ, DISPLAY=display.display, PATH=real_tool_alone(tool, tools), LANG=lang,
               HOME=HOME)
    for name in ('WAYLAND_DISPLAY', 'LANGUAGE', 'LC_ALL', 'LC_MESSAGES', 'HOST_LC_ALL',
                 'XDG_STATE_HOME'):
        env.pop(name, None)
    return env


def linux_box(display, tool, lang='C.UTF-8', name=None):
    """The box of the real `tool` for the Linux launcher, for a player whose
    locale is `lang`, as the PNG `name` (the tool's by default)."""
    tools = tempfile.mkdtemp(prefix='quorvane-tool-')
    try:
        launcher = os.path.join(FOLDER, 'QuorvaneLauncher')
        shutil.copy(os.path.join(ROOT, 'build', 'release', 'QuorvaneLauncher'), launcher)
        env = player_env(display, tools, tool, lang)
        process = subprocess.Popen([launcher], cwd=FOLDER, env=env, stderr=subprocess.DEVNULL)
        picture = os.path.join(OUT, (name or tool) + '.png')
        if take_box(display.display, 'Quorvane', process, picture) is None:
            raise RuntimeError('%s showed no box' % tool)
        process.wait(timeout=60)
    finally:
        shutil.rmtree(tools)


def library_box(display):
    """zenity's box for a game whose library is missing, as its watcher
    shows it once the launcher has gone."""
    work = tempfile.mkdtemp(prefix='quorvane-library-')
    tools = tempfile.mkdtemp(prefix='quorvane-tool-')
    try:
        library = os.path.join(work, 'libquorvane-engine.so.1')
        with open(os.path.join(work, 'engine.c'), 'w') as f:
            f.write('int QuorvaneEngine(void) { return 0; }\n')
        with open(os.path.join(work, 'game.c'), 'w') as f:
            f.write('int QuorvaneEngine(void);\nint main(void) { return QuorvaneEngine(); }\n')
        subprocess.run(['gcc', '-shared', '-fPIC', '-Wl,-soname,libquorvane-engine.so.1', '-o',
                        library, os.path.join(work, 'engine.c')], check=True)
        # The library is left where the loader never looks, as on a player's
        # system that lacks it.
        subprocess.run(['gcc', '-o', os.path.join(FOLDER, 'Quorvane'), os.path.join(work, 'game.c'),
                        library], check=True)
        env = player_env(display, tools, 'zenity', 'C.UTF-8')
        launcher = os.path.join(FOLDER, 'QuorvaneLauncher')
        subprocess.run([launcher], cwd=FOLDER, env=env, stderr=subprocess.DEVNULL, timeout=60)
        if take_box(display.display, 'Quorvane', None,
                    os.path.join(OUT, 'zenity-library.png')) is None:
            raise RuntimeError('no box for the missing library')
    finally:
        os.unlink(os.path.join(FOLDER, 'Quorvane'))
        shutil.rmtree(work)
        shutil.rmtree(tools)


def wine_box():
    build = os.path.join(ROOT, 'build', 'windows-x64')
    session = WineSession(build)
    try:
        exe = os.path.join(FOLDER, 'QuorvaneLauncher.exe')
        shutil.copy(os.path.join(build, 'QuorvaneLauncher.exe'), exe)
        picture = os.path.join(OUT, 'wine.png')
        session.run(exe, FOLDER, on_box=lambda window: screenshot(
            session.env['DISPLAY'], window, picture))
    finally:
        session.close()


def wine_runtime_box():
    """Wine's box for a game that needs the Visual C++ runtime, which is not
    installed (Wine's own is turned off), as the launcher's watcher shows it
    once the launcher has gone."""
    build = os.path.join(ROOT, 'build', 'windows-x64')
    session = WineSession(build)
    try:
        exe = os.path.join(FOLDER, 'QuorvaneLauncher.exe')
        game = os.path.join(FOLDER, 'Quorvane.exe')
        shutil.copy(os.path.join(build, 'QuorvaneLauncher.exe'), exe)
        shutil.copy(os.path.join(build, 'tests', 'StandInGameWith_vcruntime140.exe'), game)
        picture = os.path.join(OUT, 'wine-runtime.png')
        env = {'WINEDLLOVERRIDES': session.env['WINEDLLOVERRIDES'] + ';vcruntime140=',
               'QUORVANE_PICTURE': FOLDER}
        result = session.run(exe, FOLDER, env=env, until_gone='QUORVANE_PICTURE=' + FOLDER,
                             on_box=lambda window: screenshot(session.env['DISPLAY'], window,
                                                              picture))
        if not result.texts:
            raise RuntimeError('no box for the missing runtime')
    finally:
        os.unlink(os.path.join(FOLDER, 'Quorvane.exe'))
        session.close()


def main():
    shutil.rmtree('/tmp/quorvane-pictures', ignore_errors=True)
    os.makedirs(FOLDER)
    os.makedirs(OUT, exist_ok=True)
    display = Xvfb()
    try:
        for tool in ('zenity', 'kdialog', 'xmessage'):
            linux_box(display, tool)
        linux_box(display, 'zenity', 'zh_CN.UTF-8', 'zenity-zh_CN')
        linux_box(display, 'zenity', 'ru_RU.UTF-8', 'zenity-ru')
        library_box(display)
    finally:
        display.stop()
    wine_box()
    wine_runtime_box()
    shutil.rmtree('/tmp/quorvane-pictures', ignore_errors=True)
    for name in sorted(os.listdir(OUT)):
        print('wrote', os.path.join('docs', 'boxes', name))


if __name__ == '__main__':
    main()
