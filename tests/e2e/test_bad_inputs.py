"""Bad inputs, end to end: each row of the table is run for real, on Linux
with the native launchers or on Windows under Wine, and must end as the row
says: exit code 0, exactly the box it names (or none), the failure on
standard error as well on Linux, and only the right game started.

    test_bad_inputs.py --platform linux --build-dir build/host
    test_bad_inputs.py --platform wine --build-dir build/windows-x64

On Linux this process reaps every orphan, so what the launcher started is
waited for, and a run that started nothing is seen as such at once.
"""

import argparse
import errno
import os
import pty
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import unittest
from dataclasses import dataclass

from harness.display import (Xvfb, read_text, real_tool_alone, screenshot, take_box, unread,
                             unused_display, window_geometry)
from harness.launcher import (COMMAND_MISSING, EXPECTED, TITLE_MISSING, DialogStandIn,
                              HELPERS, LauncherTestCase, become_subreaper, children, fill,
                              find_built, insert, joined, kernel_runs_32_bit_programs, log_line,
                              naming_the_log,
                              read_record, read_translation,
                              reap_children, run_detached, shown, start_failure, valid_utf8,
                              values)
from harness.wine import WineSession, as_traced, watcher_mark

PLATFORM = None
BUILD = None
SESSION = None  # the Wine session
DISPLAY = None  # the X display for real dialog tools (Linux)
SCREENS = None

GAME = '.\\Quorvane'
UNICODE_GAME = '.\\Quorvan\u00e9 -Welt \u65e5\u672c'
UNICODE_TITLE = 'Quorvan\u00e9 \u65e5\u672c'
UNICODE_FOLDER = 'Spiele \u00fc/\u30b2\u30fc\u30e0'


@dataclass(frozen=True)
class StartFailure:
    """The box text for a game that cannot be started: the system's
    description of `code` differs between Linux and Wine, and on Linux it
    goes on with what is wrong with the file, when it is there."""
    command: str
    code: int
    wine_code: int = None
    # What is wrong with the file: English words, or a function of the
    # language's texts (read_translation) that gives them in any language.
    explanation: object = ''
    # Wine's own description of the code, by language, where it is not
    # English.
    wine_reasons: tuple = ()

    def text(self, folder, language='en'):
        if PLATFORM == 'wine':
            code = self.wine_code or self.code
            reason = dict(self.wine_reasons).get(language, EXPECTED['WineError%d' % code])
            return start_failure(self.command, folder, reason, code, language)
        texts = read_translation(language)
        reason = texts['ERROR_%d' % self.code]
        explanation = self.explanation
        if callable(explanation):
            explanation = explanation(texts)
        elif explanation:
            assert language == 'en', 'an explanation in words is compared in English'
        if explanation:
            reason = joined(reason, explanation)
        return start_failure(self.command, folder, reason, self.code, language)


@dataclass(frozen=True)
class EarlyEnd:
    """The box text for a game that started and then ended as it started:
    `how` it ended ("exit status 127", "SIGILL") and the reason, one of
    ExpectedTexts.h's kEarlyEnd... texts."""
    how: str
    reason: str
    # The reason's text in res/translations/ and its inserts, for a box in
    # another language.
    key: str = None
    inserts: tuple = ()

    def text(self, folder, language='en'):
        if language == 'en':
            return fill(EXPECTED['EarlyEnd'], command=GAME, how=self.how, reason=self.reason)
        texts = read_translation(language)
        return (insert(texts['STOPPED_AT_START'], shown(GAME), self.how) +
                insert(texts[self.key], *self.inserts))


@dataclass(frozen=True)
class StartsItself:
    """The box text for a command that names the launcher's own file, which
    is `name` beside the game."""
    name: str

    def text(self, folder, language='en'):
        assert language == 'en', 'compared in English'
        separator = '\\' if PLATFORM == 'wine' else '/'
        launcher = folder + separator + self.name + ('.exe' if PLATFORM == 'wine' else '')
        return fill(EXPECTED['StartsItself'], command=GAME, folder=folder, launcher=launcher)


LIBRARY_MISSING = EarlyEnd('exit status 127', fill(EXPECTED['EarlyEndLibrary'],
                                                   library='libquorvanestandin.so'),
                           'REASON_LIBRARY_MISSING', ('libquorvanestandin.so',))

# The library that 'needs-short-library' asks for instead of the stand-in's.
SHORT_LIBRARY = 'libquorvanequx.so'
SHORT_LIBRARY_MISSING = EarlyEnd('exit status 127', fill(EXPECTED['EarlyEndLibrary'],
                                                         library=SHORT_LIBRARY),
                                 'REASON_LIBRARY_MISSING', (SHORT_LIBRARY,))


@dataclass(frozen=True)
class Row:
    """One bad input and what must come of it. A field that is not one of
    these is an error at once.

    game: 'present', 'missing', 'directory', 'no-exec', 'not-program',
      'script-no-interpreter', 'script-crlf', 'windows-program',
      'elf32-no-loader', 'subfolder' (in "My Game"), 'beside-its-folder' (the
      game, and a folder of its name without ".exe"), 'needs-library' (the
      stand-in game without the library it needs), 'needs-short-library'
      (the same, asking for SHORT_LIBRARY instead) or one of the scripts of
      GAME_FILES: the game beside the launcher, which runs in `folder` (a
      path inside a fresh temporary folder; bytes for a name that is not
      UTF-8). `game_env`: (name, value) pairs that the game gets, such as
      STAND_IN_EXIT, to end the way a broken game does.
    status: the exit status of what was started, when it is not 0 (a game
      that ended as it started: its watcher's, which is the game's, 128 + a
      signal); `after_watcher`: the game waits at its gate until its watcher
      has gone; `line`: a line on standard error where there is no box.
    args, cmdline: the game's arguments (Linux) and command line (Windows)
      when it must start; both None when nothing may start.
    box: (caption, text, StartFailure or EarlyEnd) of the one box, or None
      for none.
    dismiss: the key that dismisses the box under Wine.
    screen: a real dialog tool ('zenity', 'kdialog' or 'xmessage') that
      shows the box on a 1280 by 1024 display, where it must fit and be read
      ('wine': Wine's own box, read as well as traced);
      `required`: fragments that must be read there as written; `locale`:
      the player's LANG, with no LC_ALL, LC_CTYPE or LC_MESSAGES (without
      it, messages are asked for in C: English); `language`: the language
      of res/translations/ that the box speaks (the log line speaks
      English), and `ocr` tesseract's languages for reading it.
    machines: the only machines (os.uname().machine) where the row holds.
    long_runs: the text has runs of letters too long for any box, which get
      zero-width spaces to break at; its box is compared without them.
    launcher_name: the launcher's file name beside the game, when it is not
      its own (".exe" added under Wine).
    sandbox: arguments of tests/tools/DenySyscall.c, which starts the
      launcher with those system calls refused (the row is skipped where
      it cannot hide /proc).
    The rest say how the launcher is started: from another folder, from a
    deleted one or from one deeper than 4,096 bytes, with no display or one
    with no server behind it, with its output closed, on a terminal that
    hangs up, with a descriptor of its parent's, or with signals that its
    parent ignores; `ignored` and `default` are signals that must be so in
    the game.
    """
    name: str
    launcher: str = 'QuorvaneLauncher'
    game: str = 'present'
    game_name: str = 'Quorvane'
    game_env: tuple = ()
    status: int = None
    after_watcher: bool = False
    line: str = None
    folder: object = ''
    args: list = None
    cmdline: str = None
    box: tuple = None
    dismiss: str = 'Return'
    platforms: tuple = ('linux', 'wine')
    machines: tuple = None
    long_runs: bool = False
    sandbox: tuple = ()
    launcher_name: str = None
    screen: str = None
    required: tuple = ()
    locale: str = None
    language: str = 'en'
    ocr: str = 'eng'
    other_folder: bool = False
    deleted_folder: bool = False
    deep_folder: bool = False
    no_display: bool = False
    dead_display: bool = False
    closed_output: bool = False
    terminal: bool = False
    inherited_pipe: bool = False
    ignore: tuple = ()
    ignored: tuple = ()
    default: tuple = (signal.SIGPIPE, signal.SIGCHLD)


LINUX = ('linux',)
STEAM_FOLDER = ('.local/share/Steam/steamapps/common/Quorvane The Chronicles of the Endless '
                'Northern Sea/game/bin/linux64')
MISSING_LOADER = '/lib/ld-quorvane-missing.so.2'


ROWS = [
    # The texts in the build.
    Row('title missing', 'LauncherNoTitle', box=('', TITLE_MISSING), dismiss='Return'),
    Row('game command missing', 'LauncherNoCommand', box=('Quorvane', COMMAND_MISSING),
        dismiss='Escape'),
    Row('both texts missing', 'LauncherNoStrings', box=('', TITLE_MISSING), dismiss='alt+F4'),
    Row('text of 254 bytes', 'LauncherLong254', args=[GAME, 'a' * 243],
        cmdline=GAME + ' ' + 'a' * 243),
    # 255 bytes and 1,000 are cut alike: one row.
    Row('text of 255 bytes is cut to 254', 'LauncherLong255', args=[GAME, 'b' * 243],
        cmdline=GAME + ' ' + 'b' * 243),
    Row('title of 1000 bytes is cut to 254', 'LauncherLongTitle',
        box=('T' * 254, COMMAND_MISSING), dismiss='Return'),
    Row('text with an inner NUL ends there', 'LauncherInnerNul', args=[GAME], cmdline=GAME),
    Row('texts of one blank count as present', 'LauncherOneBlank',
        box=(' ', StartFailure(' ', 2))),
    Row('game path with blanks and quotes, and arguments', 'LauncherBlanksQuotes',
        game='subfolder', args=['.\\My Game\\Quorvane', '-x', 'two words', 'a"b'],
        cmdline='".\\My Game\\Quorvane" -x "two words" a\\"b'),
    Row('non-ASCII command and folder reach the game', 'LauncherUnicode',
        game_name='Quorvan\u00e9', folder=UNICODE_FOLDER,
        args=['.\\Quorvan\u00e9', '-Welt', '\u65e5\u672c'], cmdline=UNICODE_GAME),
    Row('non-ASCII title, command and folder reach the box', 'LauncherUnicode', game='missing',
        folder=UNICODE_FOLDER, box=(UNICODE_TITLE, StartFailure(UNICODE_GAME, 2))),

    # The game beside the launcher.
    Row('game missing', game='missing', box=('Quorvane', StartFailure(GAME, 2))),
    # Wine reports a folder in the game's place as not found; Linux as access denied.
    Row('game is a directory', game='directory',
        box=('Quorvane', StartFailure(GAME, 5, 2, 'The name belongs to a folder, not to a '
                                                    'program.'))),
    Row('game without the execute bit', game='no-exec', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 5, explanation='The file lacks the permission to be '
                                                           'run (it is not marked executable).'))),
    # The system's text names the program (Windows: "%1 is not a valid Win32
    # application.", Wine: "Bad EXE format for %1.").
    Row('game is not a program', game='not-program', box=('Quorvane', StartFailure(GAME, 193))),
    Row('game is a script whose interpreter is missing', game='script-no-interpreter',
        platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2, explanation='The file is a script for the '
                                      'interpreter "/no/such/interp", which is not installed.'))),
    Row('game is a script saved with Windows line endings', game='script-crlf', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2, explanation='The file is a script saved with '
                                      'Windows line endings: the system looks for its '
                                      'interpreter "/bin/sh" with a carriage return at the end '
                                      'of the name. It must be saved with Unix line endings.'))),
    # A 32-bit x86 program: a kernel that runs them looks for its loader; one
    # built without them, as on another machine, calls it no program.
    Row('game is a 32-bit program whose loader is missing', game='elf32-no-loader',
        platforms=LINUX, machines=('x86_64',),
        box=('Quorvane', StartFailure(GAME, 2, explanation='The file is a program for 32-bit x86 '
                                      'that needs the loader "%s", which is not installed.'
                                      % MISSING_LOADER)
             if kernel_runs_32_bit_programs() else
             StartFailure(GAME, 193, explanation='The file is a program for 32-bit x86; this '
                                                 'computer runs programs for 64-bit x86.'))),
    Row('game brings a loader of its own without the execute bit', game='own-loader-no-exec',
        platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 5, explanation=lambda texts: insert(
            texts['LOADER_NOT_EXECUTABLE'], texts['THE_FILE'], own_loader())))),
    Row('game is a Windows program', game='windows-program', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 193, explanation='The file is a Windows program; on '
                                      'Linux it needs a compatibility layer such as Wine or '
                                      'Proton.'))),
    # The game starts, and then ends as it starts: its watcher shows the box,
    # after the launcher has gone.
    Row('game needs a library that is not installed', game='needs-library', status=127,
        platforms=LINUX, box=('Quorvane', LIBRARY_MISSING)),
    Row('game is a script whose command is missing', game='script-missing-command', status=127,
        platforms=LINUX,
        box=('Quorvane', EarlyEnd('exit status 127', EXPECTED['EarlyEndCommandMissing']))),
    Row('game is a script that runs a file without the execute bit', game='script-runs-no-exec',
        status=126, platforms=LINUX,
        box=('Quorvane', EarlyEnd('exit status 126', EXPECTED['EarlyEndMayNotRun']))),
    Row('game is a script for env with Windows line endings', game='script-env-crlf',
        status=127, platforms=LINUX,
        box=('Quorvane', EarlyEnd('exit status 127', EXPECTED['EarlyEndWindowsLineEndings']))),
    Row('game is a script with an option and Windows line endings', game='script-option-crlf',
        status=2, platforms=LINUX,
        box=('Quorvane', EarlyEnd('exit status 2', EXPECTED['EarlyEndWindowsLineEndings']))),
    Row('game needs processor instructions this computer lacks (SIGILL)', args=[GAME],
        game_env=(('STAND_IN_SIGNAL', '4'),), status=128 + signal.SIGILL, platforms=LINUX,
        box=('Quorvane', EarlyEnd('SIGILL', EXPECTED['EarlyEndProcessor']))),
    Row('game crashes as it starts (SIGSEGV)', args=[GAME], game_env=(('STAND_IN_SIGNAL', '11'),),
        status=128 + signal.SIGSEGV, platforms=LINUX,
        box=('Quorvane', EarlyEnd('SIGSEGV', EXPECTED['EarlyEndCrash']))),
    Row('game crashes as it starts (SIGBUS)', args=[GAME], game_env=(('STAND_IN_SIGNAL', '7'),),
        status=128 + signal.SIGBUS, platforms=LINUX,
        box=('Quorvane', EarlyEnd('SIGBUS', EXPECTED['EarlyEndCrash']))),
    Row('game crashes as it starts (SIGFPE)', args=[GAME], game_env=(('STAND_IN_SIGNAL', '8'),),
        status=128 + signal.SIGFPE, platforms=LINUX,
        box=('Quorvane', EarlyEnd('SIGFPE', EXPECTED['EarlyEndCrash']))),
    Row('game crashes as it starts (SIGABRT)', args=[GAME], game_env=(('STAND_IN_SIGNAL', '6'),),
        status=128 + signal.SIGABRT, platforms=LINUX,
        box=('Quorvane', EarlyEnd('SIGABRT', EXPECTED['EarlyEndCrash']))),
    Row('game exits 1 at once: a line but no box', args=[GAME], game_env=(('STAND_IN_EXIT', '1'),),
        status=1, platforms=LINUX,
        line=fill(EXPECTED['EarlyEndNoBox'], command=GAME, how='exit status 1')),
    # A launcher whose watcher's window is one second, not ten, which its
    # line names.
    Row('game exits 1 at once under a one-second window: the line says one second',
        launcher='LauncherShortWindow', args=[GAME], game_env=(('STAND_IN_EXIT', '1'),),
        status=1, platforms=LINUX,
        line=fill(EXPECTED['EarlyEndNoBoxOneSecond'], command=GAME, how='exit status 1')),
    Row('game exits 127 once its watcher has gone: no box', launcher='LauncherShortWindow',
        args=[GAME], game_env=(('STAND_IN_EXIT', '127'),), status=127, after_watcher=True,
        platforms=LINUX),
    # The game waits at its gate until the launcher has ended, so that its
    # watcher ends as this process's child, to be seen: the launcher's parent
    # ignores SIGCHLD, and would have it reaped unseen.
    Row('a parent that ignores SIGCHLD still gets the box of a game that crashes', args=[GAME],
        game_env=(('STAND_IN_SIGNAL', '11'),), ignore=[signal.SIGCHLD],
        status=128 + signal.SIGSEGV, platforms=LINUX,
        box=('Quorvane', EarlyEnd('SIGSEGV', EXPECTED['EarlyEndCrash']))),
    Row('a terminal that hangs up in the first seconds: a crash still gets its box', args=[GAME],
        terminal=True, game_env=(('STAND_IN_SIGNAL', '11'),), status=128 + signal.SIGSEGV,
        platforms=LINUX, box=('Quorvane', EarlyEnd('SIGSEGV', EXPECTED['EarlyEndCrash']))),
    Row('zenity: a missing library is named in a real box', game='needs-library', status=127,
        screen='zenity', platforms=LINUX, box=('Quorvane', LIBRARY_MISSING),
        required=('libquorvanestandin.so',)),

    # Unreal's layout: Quorvane.exe beside a content folder Quorvane\, which
    # Wine finds first when it looks the command up as written.
    Row('a folder named like the game beside it does not hide it', game='beside-its-folder',
        platforms=('wine',), cmdline=GAME),
    # Sandboxes and older kernels.
    Row('a sandbox that refuses clone3 (EPERM): the game still starts', args=[GAME],
        sandbox=('clone3=%d' % errno.EPERM,), platforms=LINUX),
    Row('a sandbox that refuses clone3 (EPERM): the box still appears', game='missing',
        sandbox=('clone3=%d' % errno.EPERM,), platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2))),
    Row('a sandbox that refuses clone3: a game that crashes as it starts still gets its box',
        args=[GAME], game_env=(('STAND_IN_SIGNAL', '11'),), status=128 + signal.SIGSEGV,
        sandbox=('clone3=%d' % errno.EPERM,), platforms=LINUX,
        box=('Quorvane', EarlyEnd('SIGSEGV', EXPECTED['EarlyEndCrash']))),
    Row('no close_range and no /proc: the game starts and holds no descriptor of the parent\'s',
        args=[GAME], inherited_pipe=True, platforms=LINUX,
        sandbox=('--no-proc', 'close_range=%d' % errno.ENOSYS)),
    Row('a launcher renamed to the game\'s name starts nothing and says so', game='missing',
        launcher_name='Quorvane', box=('Quorvane', StartsItself('Quorvane'))),
    Row('launcher started from another folder', other_folder=True, args=[GAME], cmdline=GAME),
    Row('current folder deleted', game='missing', deleted_folder=True, platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2))),
    Row('current folder deeper than 4096 bytes is named in full', game='missing',
        deep_folder=True, long_runs=True, platforms=LINUX, box=('Quorvane', StartFailure(GAME, 2))),

    # Texts that no dialog tool would take as they are.
    Row('a folder name that is not UTF-8, with control characters', game='missing',
        folder=b'Spiele\xfc\x1b]0;owned\x07', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2))),
    Row('a bidirectional control in a folder name is shown, not obeyed', game='missing',
        folder='Spiele \u202eexe.gnp', box=('Quorvane', StartFailure(GAME, 2))),
    Row('a folder name cut inside a character shows one replacement for it', game='missing',
        folder=b'cut\xe6\x97', platforms=LINUX, box=('Quorvane', StartFailure(GAME, 2))),
    Row('a title cut inside a character loses that character', 'LauncherCutTitle',
        box=('T' * 253, COMMAND_MISSING)),

    # Real dialog tools on a real display: the whole text, as written, inside the screen.
    Row('zenity: a 254-byte command from a deep Steam folder fits the screen', 'LauncherLong254',
        game='missing', folder=STEAM_FOLDER, screen='zenity', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME + ' ' + 'a' * 243, 2))),
    Row('zenity: a folder name that is not UTF-8 still gets its box', game='missing',
        folder=b'Spiele\xfc', screen='zenity', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2)), required=('Spiele',)),
    Row('zenity: a player whose locale is not UTF-8 still gets the box', game='missing',
        folder='Spiele \u00fc', screen='zenity', locale='C', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2)), required=('Spiele',)),
    Row('zenity: a UTF-8 locale that is named but not installed still gets the box',
        game='missing', folder='Spiele \u00fc', screen='zenity', locale='xx_NOWHERE.UTF-8',
        platforms=LINUX, box=('Quorvane', StartFailure(GAME, 2)), required=('Spiele',)),
    Row('zenity: a folder named with one long word, shown whole and copied as it is',
        game='missing', folder='QuorvaneDefinitiveEditionRemastered' * 2, screen='zenity',
        platforms=LINUX, box=('Quorvane', StartFailure(GAME, 2)),
        required=('QuorvaneDefinitiveEditionRemastered',)),
    Row('a folder named with one long word reaches the tool as it is, to be copied',
        game='missing', folder='QuorvaneDefinitiveEditionRemastered' * 2, platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2))),
    Row('kdialog: a folder named with one long word, shown whole', game='missing',
        folder='QuorvaneDefinitiveEditionRemastered' * 2, screen='kdialog', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2)), required=('QuorvaneDefinitiveEditionRemastered',)),
    Row('kdialog: a folder named like markup shows as written', game='missing',
        folder='<h1>Big &amp; <s>Struck', screen='kdialog', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2)), required=('<h1>Big&amp;<s>Struck',)),
    Row('kdialog: a deep Steam folder fits the screen', game='missing', folder=STEAM_FOLDER,
        screen='kdialog', platforms=LINUX, box=('Quorvane', StartFailure(GAME, 2))),
    Row('xmessage: a deep Steam folder is wrapped to fit the screen', game='missing',
        folder=STEAM_FOLDER, screen='xmessage', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2))),
    Row('xmessage: text beyond ASCII is drawn as UTF-8', 'LauncherUnicode', game='missing',
        folder='Spiele \u00fc', screen='xmessage', platforms=LINUX,
        box=(UNICODE_TITLE, StartFailure(UNICODE_GAME, 2)), required=('Quorvan\u00e9',)),

    # Where the player starts it.
    # No box can be shown in these (box names the failure that is written).
    Row('no display and no dialog tool', game='missing', no_display=True, platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2))),
    Row('no display: the box cannot be shown', game='missing', no_display=True,
        platforms=('wine',), box=('Quorvane', StartFailure(GAME, 2))),
    Row('display set but no server behind it: the line, and a box asked for', game='missing',
        dead_display=True,
        platforms=LINUX, box=('Quorvane', StartFailure(GAME, 2))),
    Row('standard output and error closed, game starts', closed_output=True, args=[GAME],
        cmdline=GAME),
    # Wine itself writes to a closed standard error's descriptor, which by then
    # is its X connection, and no box can be shown; Windows has no such fault.
    Row('standard output and error closed, failure', game='missing', closed_output=True,
        box=('Quorvane', StartFailure(GAME, 2)), platforms=LINUX),
    Row('terminal hangs up as the launcher ends: the game lives on', terminal=True, args=[GAME],
        platforms=LINUX),
    Row('a descriptor the launcher inherited does not reach the game', inherited_pipe=True,
        args=[GAME], platforms=LINUX),
    Row('under nohup the game keeps SIGHUP ignored', ignore=[signal.SIGHUP], args=[GAME],
        ignored=[signal.SIGHUP], platforms=LINUX),
    Row('SIGPIPE and SIGCHLD ignored by the parent are at default in the game',
        ignore=[signal.SIGPIPE, signal.SIGCHLD], args=[GAME],
        default=[signal.SIGPIPE, signal.SIGCHLD, signal.SIGHUP], platforms=LINUX),

    # The player's language: the box speaks it, the log line English. Under
    # Wine the sentence comes from the German string table, and the reason
    # from Wine, in German too.
    Row('the box speaks German', game='missing', locale='de_DE.UTF-8', language='de',
        box=('Quorvane', StartFailure(GAME, 2, wine_reasons=(('de', 'Datei nicht gefunden.'),)))),
    Row('Wine: German, as a player reads it', game='missing', locale='de_DE.UTF-8',
        language='de', screen='wine', ocr='deu+eng', platforms=('wine',),
        box=('Quorvane', StartFailure(GAME, 2, wine_reasons=(('de', 'Datei nicht gefunden.'),))),
        required=('konnte nicht aus dem Ordner', 'Datei nicht gefunden')),
    # Written for the studio, not for players: English in every language,
    # but for the box's last line, which names the log for the player.
    Row('a missing text is told in English under another language', 'LauncherNoTitle',
        locale='ja_JP.UTF-8', language='ja', box=('', TITLE_MISSING)),
    Row('zenity: Simplified Chinese, as a player reads it', game='missing', screen='zenity',
        locale='zh_CN.UTF-8', language='zh_CN', ocr='chi_sim', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2)), required=('无法从文件夹', '系统找不到指定的文件')),
    Row('zenity: Russian, as a player reads it', game='missing', screen='zenity',
        locale='ru_RU.UTF-8', language='ru', ocr='rus+eng', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2)),
        required=('Не удалось запустить', 'Не удается найти указанный файл')),
    Row('zenity: German, as a player reads it', game='missing', screen='zenity',
        locale='de_DE.UTF-8', language='de', ocr='deu+eng', platforms=LINUX,
        box=('Quorvane', StartFailure(GAME, 2)),
        required=('konnte nicht aus dem Ordner', 'Das System kann die angegebene Datei')),
] + [
    # Every language that the launcher speaks, chosen by the player's LANG,
    # read back whole from the box: a failed start, one with what is wrong
    # with the file joined to the system's reason, and a game that ended as
    # it started.
    row
    for language, locale in (('zh_CN', 'zh_CN.UTF-8'), ('zh_TW', 'zh_TW.UTF-8'),
                             ('ru', 'ru_RU.UTF-8'), ('es', 'es_MX.UTF-8'),
                             ('pt_BR', 'pt_BR.UTF-8'), ('de', 'de_AT.UTF-8'),
                             ('ja', 'ja_JP.UTF-8'), ('fr', 'fr_CA.UTF-8'), ('ko', 'ko_KR.UTF-8'),
                             ('pl', 'pl_PL.UTF-8'), ('tr', 'tr_TR.UTF-8'), ('en', 'it_IT.UTF-8'))
    for row in (
        Row('the box speaks ' + language, game='missing', locale=locale, language=language,
            platforms=LINUX, box=('Quorvane', StartFailure(GAME, 2))),
        # Chinese and Japanese have no blanks to end a line at; the tools
        # break beside their letters, so nothing is added to the text.
        Row('the box explains the file in ' + language, game='script-no-interpreter',
            locale=locale, language=language, platforms=LINUX,
            box=('Quorvane', StartFailure(GAME, 2, explanation=lambda texts: insert(
                texts['INTERPRETER_NOT_INSTALLED'], texts['THE_FILE'], '/no/such/interp')))),
        Row('a game that ends as it starts is told in ' + language, game='needs-library',
            status=127, locale=locale, language=language, platforms=LINUX,
            box=('Quorvane', LIBRARY_MISSING)))
] + [
    # A library's name in a Chinese or Japanese box reaches the tool whole,
    # for the player to copy and search for.
    Row('a library of 17 letters is named whole in ' + language, game='needs-short-library',
        status=127, locale=locale, language=language, platforms=LINUX,
        box=('Quorvane', SHORT_LIBRARY_MISSING))
    for language, locale in (('ja', 'ja_JP.UTF-8'), ('zh_TW', 'zh_TW.UTF-8'),
                             ('zh_CN', 'zh_CN.UTF-8'))
]


class Outcome:
    def __init__(self, code, boxes, stderr=b'', started=None, details='', screens=(),
                 watchers=None):
        self.code = code
        self.boxes = boxes        # [(caption, text)]; text None where it cannot be seen
        self.stderr = stderr
        self.started = started    # exit statuses of what was started, by pid (Linux)
        self.watchers = watchers  # the launcher's watchers, by pid (Wine)
        self.details = details
        self.screens = screens    # [(window geometry, text read there)] of real tools


# A folder 20 * 251 = 5,020 bytes deeper than where it starts: more than a
# path may hold, so it is made and entered one step at a time.
DEEP = ['d' * 250] * 20


def elf32_without_loader():
    """A 32-bit x86 program that asks for a loader that is not there, as a
    32-bit game does on a system without 32-bit libraries."""
    interpreter = MISSING_LOADER.encode() + b'\0'
    header = b'\x7fELF' + bytes([1, 1, 1]) + bytes(9) + struct.pack(
        '<HHIIIIIHHHHHH', 2, 3, 1, 0x8048000, 52, 0, 0, 52, 32, 1, 0, 0, 0)
    program_header = struct.pack('<IIIIIIII', 3, 84, 0, 0, len(interpreter), len(interpreter), 4, 1)
    return header + program_header + interpreter


def with_own_loader(program):
    """`program` (an ELF file's bytes) asking for a loader of its own, as
    games that bundle one do: its PT_INTERP made "lib/<the system loader's
    name>", a path from the current folder. Returns (the bytes, that path,
    the system loader's path)."""
    wide = program[4] == 2
    header = '<HHIQQQIHHHHHH' if wide else '<HHIIIIIHHHHHH'
    fields = struct.unpack_from(header, program, 16)
    table, entry_size, count = fields[4], fields[8], fields[9]
    for i in range(count):
        at = table + i * entry_size
        kind = struct.unpack_from('<I', program, at)[0]
        if kind != 3:  # PT_INTERP
            continue
        offset, size = ((struct.unpack_from('<QQQQ', program, at + 8)[0::3]) if wide else
                        struct.unpack_from('<II', program, at + 4)[0:1] +
                        struct.unpack_from('<I', program, at + 16))
        system = program[offset:offset + size].split(b'\0')[0].decode()
        own = 'lib/' + os.path.basename(system)
        assert len(own) < size
        patched = (program[:offset] + own.encode().ljust(size, b'\0') +
                   program[offset + size:])
        return patched, own, system
    raise RuntimeError('the program names no loader')


def own_loader():
    """The loader of its own that the stand-in game asks for, as
    with_own_loader makes it."""
    with open(launcher_path('StandInGame'), 'rb') as f:
        return with_own_loader(f.read())[1]


GAME_FILES = {
    'not-program': b'this is not a program\n',
    'script-no-interpreter': b'#!/no/such/interp -x\necho started\n',
    'script-crlf': b'#!/bin/sh\r\necho started\r\n',
    'windows-program': b'MZ\x90\x00' + bytes(60),
    'script-missing-command': b'#!/bin/sh\nno-such-command-7f3a\n',
    'script-runs-no-exec': b'#!/bin/sh\n: > "$0.data"\nchmod 644 "$0.data"\n"$0.data"\n',
    'script-env-crlf': b'#!/usr/bin/env bash\r\necho started\r\n',
    'script-option-crlf': b'#!/bin/sh -e\r\necho started\r\n',
}


def place_game(row, folder, game_binary, suffix):
    target = os.path.join(folder.path, row.game_name + suffix)
    if row.game == 'present':
        shutil.copy(game_binary, target)
    elif row.game == 'beside-its-folder':
        shutil.copy(game_binary, target)
        os.mkdir(os.path.join(folder.path, row.game_name))
    elif row.game == 'needs-library':
        shutil.copy(launcher_path('StandInGameWithLibrary'), target)
    elif row.game == 'needs-short-library':
        # The stand-in's library name in its dynamic section, shortened.
        with open(launcher_path('StandInGameWithLibrary'), 'rb') as f:
            program = f.read()
        needed = b'libquorvanestandin.so\0'
        assert program.count(needed) == 1
        with open(target, 'wb') as f:
            f.write(program.replace(needed, SHORT_LIBRARY.encode().ljust(len(needed), b'\0')))
        os.chmod(target, 0o755)
    elif row.game == 'subfolder':
        os.mkdir(os.path.join(folder.path, 'My Game'))
        target = os.path.join(folder.path, 'My Game', row.game_name + suffix)
        shutil.copy(game_binary, target)
    elif row.game == 'directory':
        os.mkdir(target)
    elif row.game == 'no-exec':
        shutil.copy(game_binary, target)
        os.chmod(target, 0o644)
        return
    elif row.game == 'own-loader-no-exec':
        # The game, and its own copy of the loader without the execute bit.
        with open(game_binary, 'rb') as f:
            program, own, system = with_own_loader(f.read())
        with open(target, 'wb') as f:
            f.write(program)
        os.makedirs(os.path.join(folder.path, 'lib'))
        shutil.copy(system, os.path.join(folder.path, own))
        os.chmod(os.path.join(folder.path, own), 0o644)
    elif row.game in GAME_FILES or row.game == 'elf32-no-loader':
        with open(target, 'wb') as f:
            f.write(GAME_FILES.get(row.game) or elf32_without_loader())
    if os.path.isfile(target):
        os.chmod(target, 0o755)


def run_path(token):
    """The file that a command's program token runs on Linux, as the game's
    first argument names it: backslashes are folder separators, and a bare
    name beside the launcher is taken from the current folder."""
    path = token.replace('\\', '/')
    return path if '/' in path else './' + path


def sanitized():
    """Whether the build under test is sanitized (preset asan)."""
    with open(os.path.join(BUILD, 'CMakeCache.txt')) as f:
        return '-fsanitize' in f.read()


def launcher_path(name):
    return find_built(BUILD, name)


def run_in_terminal(launcher, cwd, env):
    """Runs the launcher as the leader of a session whose controlling terminal
    is a new pseudo-terminal, which hangs up as the launcher ends. Returns
    (exit code, what it wrote to the terminal)."""
    pid, master = pty.fork()
    if pid == 0:
        try:
            os.chdir(cwd)
            os.execve(launcher, [launcher], env)
        finally:
            os._exit(127)
    # The game holds the terminal too, so its output has no end to read to;
    # the launcher writes nothing on a good start, and the terminal's buffer
    # holds whatever it might.
    _, status = os.waitpid(pid, 0)
    os.set_blocking(master, False)
    try:
        output = os.read(master, 65536)
    except OSError:
        output = b''
    os.close(master)
    return os.waitstatus_to_exitcode(status), output


def run_linux(row, folder):
    dialog_root = tempfile.mkdtemp(prefix='quorvane-tools-')
    try:
        return run_linux_with_tools(row, folder, dialog_root)
    finally:
        shutil.rmtree(dialog_root, ignore_errors=True)


def read_box(tool, caption, process, languages='eng'):
    """Waits for the box of the real `tool`, reads it, and dismisses it.
    Returns [(geometry, text read)], empty when no box appeared."""
    picture = os.path.join(SCREENS, '%s-%d.png' % (tool, len(os.listdir(SCREENS))))
    geometry = take_box(DISPLAY.display, caption, process, picture)
    return [(geometry, read_text(picture, languages))] if geometry else []


def run_linux_with_tools(row, folder, dialog_root):
    os.mkdir(os.path.join(dialog_root, 'real'))
    dialog = DialogStandIn(dialog_root)
    # The game waits at the gate until the launcher has ended. So it is this
    # process's child by then, to be waited for, even where a parent that
    # ignores SIGCHLD would have had a game that ended early reaped unseen.
    env = folder.env(gate=True, PATH=dialog.path(), DISPLAY=':99', **dict(row.game_env))
    env.pop('WAYLAND_DISPLAY', None)
    if row.no_display:
        env.pop('DISPLAY')
    if row.dead_display:
        # The real zenity, which cannot connect, behind a stand-in that
        # records that it was asked.
        dialog = DialogStandIn(os.path.join(dialog_root, 'real'), real=shutil.which('zenity'))
        env['DISPLAY'] = unused_display()
        env['PATH'] = dialog.path()
    if row.screen:
        env['DISPLAY'] = DISPLAY.display
        env['PATH'] = real_tool_alone(row.screen, dialog_root)
    # The language of the box, and the locale of its tool, are the row's,
    # whatever this machine's.
    for name in ('LANGUAGE', 'HOST_LC_ALL', 'LC_ALL', 'LANG', 'LC_CTYPE'):
        env.pop(name, None)
    env['LC_MESSAGES'] = 'C'
    if row.locale is not None:
        env['LANG'] = row.locale
        env.pop('LC_CTYPE', None)
        env.pop('LC_MESSAGES', None)

    launcher = os.path.join(folder.path, row.launcher_name or 'QuorvaneLauncher')
    if row.other_folder:
        os.mkdir(os.path.join(folder.path, 'bin'))
        launcher = os.path.join(folder.path, 'bin', 'QuorvaneLauncher')
    shutil.copy(launcher_path(row.launcher), launcher)

    if row.terminal:
        code, output = run_in_terminal(launcher, folder.path, env)
        # The launcher and its terminal are gone; only now may the game go on.
        folder.gate.release()
        started = reap_children()
        return Outcome(code, dialog.boxes(), b'', started, output)

    command = [launcher]
    if row.sandbox:
        command = [launcher_path('DenySyscall'), *row.sandbox, '--', launcher]
    if row.closed_output:
        command = ['/bin/sh', '-c', 'exec "$0" >&- 2>&-', launcher]
    doomed = os.path.join(folder.root, 'doomed') if row.deleted_folder else None
    if doomed:
        os.mkdir(doomed)
    pipe = os.pipe() if row.inherited_pipe else None

    def preexec():
        for number in row.ignore:
            signal.signal(number, signal.SIG_IGN)
        if doomed:
            os.chdir(doomed)
            os.rmdir(doomed)
        if row.deep_folder:
            for step in DEEP:
                os.mkdir(step)
                os.chdir(step)

    if row.screen:
        with tempfile.TemporaryFile() as err:
            process = subprocess.Popen(command, cwd=folder.path, env=env, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=err, preexec_fn=preexec)
            if row.status is not None:
                # The box comes from the watcher, once the launcher has gone.
                code = process.wait(timeout=60)
                folder.gate.release()
                screens = read_box(row.screen, row.box[0], Watcher(), row.ocr)
            else:
                screens = read_box(row.screen, row.box[0], process, row.ocr)
                code = process.wait(timeout=60)
            started = reap_children()
            err.seek(0)
            stderr = err.read()
        return Outcome(code, [], stderr, started, screens=screens)

    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        code = subprocess.run(command, cwd=folder.path, env=env, stdin=subprocess.DEVNULL,
                              stdout=out, stderr=err, timeout=60, preexec_fn=preexec,
                              pass_fds=pipe[1:] if pipe else ()).returncode
        details = check_pipe(pipe, folder)
        if row.after_watcher:
            # The game is held at its gate until its watcher has ended, as
            # its window closed: then the game is ours, and may end.
            Watcher().wait()
        folder.gate.release()
        # What the launcher started has ended, and whatever it had to say is
        # on standard error.
        started = reap_children()
        err.seek(0)
        stderr = err.read()
    return Outcome(code, dialog.boxes(), stderr, started, details)


class Watcher:
    """The watcher that the launcher left behind: this process's one child
    once the launcher has ended, as this process reaps orphans."""

    def __init__(self):
        pids = list(children())
        assert len(pids) == 1, 'not one watcher: %r' % pids
        self.pid = pids[0]

    def poll(self):
        """None while it runs; it is not waited for, so that it is counted
        among what was started."""
        return None if children().get(self.pid) not in (None, 'Z') else 0

    def wait(self):
        os.waitpid(self.pid, 0)


def check_pipe(pipe, folder):
    """What became of the launcher's inherited pipe, once the launcher has
    ended and the game runs: 'the pipe ended' when the game holds no copy of
    its write end."""
    details = ''
    if pipe:
        # The launcher has ended; once the game has written its record, it
        # runs and waits at its gate. The pipe then reads as ended only if
        # the game holds no copy of its write end.
        os.close(pipe[1])
        folder.game_started(60)
        os.set_blocking(pipe[0], False)
        try:
            details = 'the pipe ended' if os.read(pipe[0], 1) == b'' else 'data'
        except BlockingIOError:
            details = 'the game holds the pipe open'
        os.close(pipe[0])
    return details


def run_wine(row, folder):
    exe = os.path.join(folder.path, (row.launcher_name or row.launcher) + '.exe')
    if row.other_folder:
        os.mkdir(os.path.join(folder.path, 'bin'))
        exe = os.path.join(folder.path, 'bin', row.launcher + '.exe')
    shutil.copy(launcher_path(row.launcher + '.exe'), exe)
    # A started game waits at its gate, so it is still there to be seen when
    # the launcher has ended.
    env = folder.env(gate=True)
    env['STAND_IN_GATE'] = SESSION.windows_path(folder.gate.path)
    if row.no_display:
        env['DISPLAY'] = ''
    if row.locale is not None:
        env.update(LANG=row.locale, LC_ALL=row.locale)
    closed = row.closed_output
    screens = []

    def read_screen(window):
        picture = os.path.join(SCREENS, 'wine-%d.png' % len(os.listdir(SCREENS)))
        screenshot(SESSION.env['DISPLAY'], window, picture)
        screens.append((window_geometry(SESSION.env['DISPLAY'], window),
                        read_text(picture, row.ocr)))

    result = SESSION.run(exe, folder.path, env=env, dismiss=row.dismiss, closed_output=closed,
                         on_box=read_screen if row.screen == 'wine' else None)
    # With its output closed, Wine's trace of the box texts cannot be read;
    # the boxes are still seen on the display, by their captions.
    boxes = ([(caption, None) for caption in result.captions] if closed
             else list(zip(result.captions, result.texts)))
    if not closed and len(result.texts) != len(result.captions):
        boxes.append(('(texts and captions differ)', result.texts))
    # Wine's CreateProcess returns once the new process is there, so what
    # the launcher started is among the processes when it has ended.
    # The launcher's watcher, a copy of it with the watcher's mark, is there
    # too while the game waits.
    started = SESSION.processes_with_environment('STAND_IN_RECORD=' + folder.record)
    mark = watcher_mark()
    watchers = {pid: line for pid, line in started.items() if mark in line}
    started = {pid: line for pid, line in started.items() if mark not in line}
    folder.gate.release()
    return Outcome(result.code, boxes, started=started, screens=screens, watchers=watchers,
                   details='captions %r, trace:\n%s' % (result.captions, result.trace))


class BadInputTest(LauncherTestCase):

    def check(self, row):
        wine = PLATFORM == 'wine'
        if row.machines and os.uname().machine not in row.machines:
            self.skipTest('only on %s' % ', '.join(row.machines))
        if '--no-proc' in row.sandbox and sanitized():
            self.skipTest('the sanitizers\' runtimes need /proc')
        game_binary = launcher_path('StandInGame' + ('.exe' if wine else ''))
        folder = self.make_folder(subfolder=os.fsdecode(row.folder))
        place_game(row, folder, game_binary, '.exe' if wine else '')
        if wine:
            SESSION.forget_logs()
        outcome = (run_wine if wine else run_linux)(row, folder)
        if wine:
            where = SESSION.windows_path(folder.path)
        else:
            where = os.path.realpath(folder.path) + ''.join('/' + step for step in DEEP
                                                           if row.deep_folder)
        if row.sandbox and outcome.code == 77:
            self.skipTest('this machine refuses the namespace that hides /proc')
        caption, text = row.box or (None, None)
        # The log line speaks English; the box the row's language.
        log_text = text
        if isinstance(text, (StartFailure, EarlyEnd, StartsItself)):
            log_text = text.text(None if row.deleted_folder else where)
            text = text.text(None if row.deleted_folder else where, row.language)

        # A launcher that did not end by itself says why first (its trace).
        self.assertEqual(outcome.code, 0, outcome.details or outcome.stderr)
        # Every failure leaves an entry in the support log, and its box names
        # the log last; a start that succeeds writes none. Under Wine the
        # prefix, and its log, serve every row.
        logs = SESSION.logs() if wine else folder.logs()
        if row.box or row.line:
            self.assertTrue(logs, 'no log was written\n%s' % (outcome.details or outcome.stderr))
        elif not wine:
            self.assertEqual(logs, [], 'a log was written')
        if row.box:
            shown_log = SESSION.windows_name(logs[0]) if wine else logs[0]
            text = naming_the_log(text, shown_log, row.language)

        expected_boxes = [(caption, valid_utf8(text))] if row.box else []
        # With a display whose server is gone, zenity is asked (and ends as
        # if its box were closed), but no box can be seen.
        if row.no_display or (row.screen and not wine):
            expected_boxes = []
        if wine and row.closed_output:
            expected_boxes = [(caption, None) for caption, _ in expected_boxes]
        boxes = outcome.boxes
        if wine:
            texts = as_traced([text for _, text in expected_boxes], [text for _, text in boxes])
            expected_boxes = [(caption, text) for (caption, _), text in zip(expected_boxes, texts)]
        if row.long_runs:
            boxes = [(caption, text.replace('\u200b', '')) for caption, text in boxes]
        self.assertEqual(boxes, expected_boxes, outcome.details)
        if row.screen:
            # The temporary folders' random names are no words to read:
            # OCR may misread any of them, which says nothing of the box.
            for name in (folder.root, folder.state):
                text = text.replace(os.path.basename(name), '')
            self.check_screen(row, outcome, text)

        if not wine and not row.closed_output and not row.terminal:
            # Every failure reaches standard error too, box or not, before
            # any dialog tool runs, whatever they add.
            stderr = outcome.stderr.decode('utf-8', 'replace')
            if row.box and row.status is not None:
                # After whatever the game wrote as it ended.
                self.assertIn(log_line(caption, log_text), stderr)
            elif row.box:
                self.assertEqual(stderr[:len(log_line(caption, log_text))],
                                 log_line(caption, log_text))
            elif row.line:
                self.assertEqual(stderr, log_line('Quorvane', row.line))
            else:
                self.assertEqual(stderr, '')

        expected = row.cmdline if wine else row.args
        if expected is None and row.status is None:
            self.assertEqual(outcome.started, {}, 'something was started')
            if wine:
                self.assertEqual(outcome.watchers, {}, 'a watcher was started')
            return
        if wine:
            self.assertEqual(len(outcome.started), 1, outcome.started)
            self.assertEqual(len(outcome.watchers), 1, 'no watcher: %r' % outcome.watchers)
            self.assertTrue(folder.game_started(30), 'the game did not start')
        else:
            self.assertEqual(len(outcome.started), 1, outcome.started)
            status = list(outcome.started.values())[0]
            self.assertEqual(os.waitstatus_to_exitcode(status), row.status or 0,
                             'the game did not end as it should')
            if expected is None:
                return
        record = read_record(folder.record)
        if wine:
            self.assertEqual(values(record, 'cmdline'), [expected])
            self.assertEqual(values(record, 'cwd'), [where])
            return
        # The game's first argument is the file that runs.
        expected = [run_path(expected[0])] + expected[1:]
        self.assertEqual(values(record, 'arg'), expected)
        self.assertEqual(values(record, 'cwd'), [where])
        self.assertEqual(values(record, 'sid'), values(record, 'pid'))
        if row.inherited_pipe:
            self.assertEqual(outcome.details, 'the pipe ended')
        if not values(record, 'sigign'):
            self.assertIn('--no-proc', row.sandbox, 'the game could not read its signals')
            return
        ignored = int(values(record, 'sigign')[0], 16)
        for number in row.ignored:
            self.assertTrue(ignored & (1 << (number - 1)), '%s is not ignored' % number)
        for number in row.default:
            self.assertFalse(ignored & (1 << (number - 1)), '%s is ignored' % number)

    def check_screen(self, row, outcome, text):
        """The real tool's box fits the screen, and its whole text, up to its
        error code, can be read there."""
        self.assertEqual(len(outcome.screens), 1, 'no box appeared')
        (x, y, width, height), seen = outcome.screens[0]
        # xmessage's box must fit even a 1024-pixel-wide screen.
        display = SESSION.xvfb if PLATFORM == 'wine' else DISPLAY
        screen_width = 1024 if row.screen == 'xmessage' else display.width
        self.assertTrue(0 <= x and x + width <= screen_width and 0 <= y and
                        y + height <= display.height,
                        'the box (%d, %d, %d x %d) does not fit' % (x, y, width, height))
        # The error code ends the reason; the log's line may follow.
        code = re.search(r'error \d+\)(?=$|\n)', text)
        self.assertEqual(unread(seen, text, code.group(0) if code else '', row.required), [], seen)


def add_rows():
    """One test for each row that applies to this platform."""
    for index, row in enumerate(ROWS):
        if PLATFORM in row.platforms:
            name = 'test_%02d_%s' % (index, re.sub(r'\W+', '_', row.name).strip('_'))
            setattr(BadInputTest, name, lambda self, row=row: self.check(row))


def setUpModule():
    global SESSION, DISPLAY, SCREENS
    # Pictures of the real boxes, kept in the build for a look afterwards.
    SCREENS = os.path.join(BUILD, 'screens')
    shutil.rmtree(SCREENS, ignore_errors=True)
    os.makedirs(SCREENS)
    if PLATFORM == 'wine':
        SESSION = WineSession(BUILD)
    else:
        become_subreaper()
        DISPLAY = Xvfb()
        HELPERS.add(DISPLAY.process.pid)


def tearDownModule():
    if SESSION is not None:
        SESSION.close()
    if DISPLAY is not None:
        DISPLAY.stop()


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('--platform', choices=['linux', 'wine'], required=True)
    parser.add_argument('--build-dir', required=True)
    options, rest = parser.parse_known_args()
    PLATFORM = options.platform
    BUILD = os.path.abspath(options.build_dir)
    add_rows()
    unittest.main(argv=[sys.argv[0], '-v', *rest])
