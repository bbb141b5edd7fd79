#!/usr/bin/env python3
"""Measures the launcher's whole process against two floors, static C
programs that start the same stand-in game and exit: one with a single
posix_spawn (bench/reference.c), and one that forks a watcher which starts
the game and reports back over a pipe (bench/reference_watched.c), the least
that any launcher with this watcher can do. The launcher starts the game
through its watcher, a forked process of its own that stays while the
game's first seconds pass: its instructions are counted from the launcher's
start (callgrind counts a forked child from its parent's start) to its own
end, and its memory is reported.

Every program runs in fixed environments, never the shell's: copying the
environment costs the launcher and the floors alike, so a ratio measured in
the shell's would tell the shell's size. Instructions are counted in an
empty environment, a desktop session's (60 variables) and a Steam
session's (200), as the launcher's own instructions above the floor and as
a ratio; wall time is measured in the desktop's.

    python3 bench/run.py [--runs 60] [--update-readme]

On Windows a successful start also costs a second process, the watcher, which
the launcher starts once the game runs. Under Wine (a private prefix, with
its server kept running) the launcher's wall time until it ends is measured
against two C floors (bench/reference_windows.c), which also hand the game
the foreground as the launcher does: one that makes the same two processes,
the game and then a watcher holding the game's handle, and exits; and one
that starts the game alone.

Builds a release launcher (preset release) and the reference, then reports for
both the median wall time over alternating runs, the instructions of one run
(callgrind), the peak memory and the stripped file size, with the ratios; and
for the Windows programs (presets windows-x64 and windows-x86) their stripped
sizes, string tables and imports.
Prints a markdown table; --update-readme also writes it into README.md.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Wall time, against the floor that also forks a watcher.
TARGET_RATIO = 1.05
# Instructions are repeatable, so their target is tight: the launcher's own,
# above the posix_spawn floor's, in any environment.
EXTRA_INSTRUCTIONS_TARGET = 12000
WATCHER_INSTRUCTIONS_TARGET = 1.10


def environments(work):
    """The fixed environments: {name: environment}, each with the stand-in
    game's record."""
    record = {'STAND_IN_RECORD': os.path.join(work, 'record')}
    desktop = dict(record, **{
        'HOME': '/home/player', 'USER': 'player', 'LOGNAME': 'player', 'SHELL': '/bin/bash',
        'PATH': '/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games',
        'LANG': 'en_US.UTF-8', 'LANGUAGE': 'en_US:en', 'PWD': work, 'SHLVL': '1',
        'TERM': 'xterm-256color', 'COLORTERM': 'truecolor', 'EDITOR': 'nano', 'PAGER': 'less',
        'LESSOPEN': '| /usr/bin/lesspipe %s', 'LESSCLOSE': '/usr/bin/lesspipe %s %s',
        'XDG_RUNTIME_DIR': '/run/user/1000', 'XDG_SESSION_TYPE': 'x11',
        'XDG_SESSION_CLASS': 'user', 'XDG_SESSION_ID': '2', 'XDG_SESSION_DESKTOP': 'gnome',
        'XDG_CURRENT_DESKTOP': 'GNOME', 'XDG_SEAT': 'seat0', 'XDG_VTNR': '2',
        'XDG_DATA_DIRS': '/usr/share/gnome:/usr/local/share/:/usr/share/',
        'XDG_CONFIG_DIRS': '/etc/xdg/xdg-gnome:/etc/xdg', 'XDG_MENU_PREFIX': 'gnome-',
        'DESKTOP_SESSION': 'gnome', 'GDMSESSION': 'gnome', 'GNOME_SETUP_DISPLAY': ':1',
        'GNOME_SHELL_SESSION_MODE': 'user', 'GNOME_TERMINAL_SCREEN':
        '/org/gnome/Terminal/screen/0e6f0c2c_1f3a_4b44_9a7e_2d3c1f0a9b11',
        'GNOME_TERMINAL_SERVICE': ':1.98', 'VTE_VERSION': '7006',
        'DBUS_SESSION_BUS_ADDRESS': 'unix:path=/run/user/1000/bus',
        'SESSION_MANAGER': 'local/desktop:@/tmp/.ICE-unix/1776,unix/desktop:/tmp/.ICE-unix/1776',
        'SSH_AUTH_SOCK': '/run/user/1000/keyring/ssh', 'GPG_AGENT_INFO':
        '/run/user/1000/gnupg/S.gpg-agent:0:1', 'XAUTHORITY': '/run/user/1000/gdm/Xauthority',
        'XMODIFIERS': '@im=ibus', 'GTK_MODULES': 'gail:atk-bridge', 'QT_ACCESSIBILITY': '1',
        'QT_IM_MODULE': 'ibus', 'IM_CONFIG_PHASE': '1', 'MOZ_ENABLE_WAYLAND': '0',
        'SYSTEMD_EXEC_PID': '1790', 'INVOCATION_ID': '6f0d5e2c8a3b4e6f9d1c2b3a4f5e6d7c',
        'JOURNAL_STREAM': '8:35264', 'MANAGERPID': '1546', 'USERNAME': 'player',
        'HISTCONTROL': 'ignoreboth', 'HISTSIZE': '1000', 'MAIL': '/var/mail/player',
        'LS_COLORS': 'rs=0:di=01;34:ln=01;36:mh=00:pi=40;33:so=01;35:do=01;35:bd=40;33;01'
                     ':cd=40;33;01:or=40;31;01:mi=00:su=37;41:sg=30;43:ca=00:tw=30;42',
        'LC_ADDRESS': 'en_US.UTF-8', 'LC_MONETARY': 'en_US.UTF-8', 'LC_PAPER': 'en_US.UTF-8',
        'LC_TELEPHONE': 'en_US.UTF-8', 'LC_TIME': 'en_US.UTF-8', 'LC_NUMERIC': 'en_US.UTF-8',
        'LC_MEASUREMENT': 'en_US.UTF-8', 'LC_NAME': 'en_US.UTF-8',
        'LC_IDENTIFICATION': 'en_US.UTF-8', 'OLDPWD': '/home/player', '_': '/usr/bin/env'})
    steam = dict(desktop, **{
        'SteamAppId': '1234560', 'SteamGameId': '1234560', 'SteamAppUser': 'player',
        'STEAM_RUNTIME': '1', 'STEAM_COMPAT_CLIENT_INSTALL_PATH': '/home/player/.steam/debian',
        'LD_LIBRARY_PATH': '/home/player/.steam/debian/ubuntu12_32:/home/player/.steam/debian'
                           '/ubuntu12_32/panorama:/usr/lib/x86_64-linux-gnu/libfakeroot',
        'LC_ALL': 'C', 'HOST_LC_ALL': 'en_US.UTF-8', 'SDL_GAMECONTROLLERCONFIG': 'x' * 600})
    for i in range(200 - len(steam)):
        steam['STEAM_SETTING_%03d' % i] = '/home/player/.local/share/Steam/setting/%03d' % i
    return {'empty': record, 'desktop': desktop, 'Steam': steam}
WINE_TARGET_RATIO = 1.05


def sh(*args, **kwargs):
    return subprocess.run(args, check=True, cwd=ROOT, **kwargs)


def build(work):
    sh('cmake', '--preset', 'release', stdout=subprocess.DEVNULL)
    sh('cmake', '--build', '--preset', 'release', '--target', 'QuorvaneLauncher',
       stdout=subprocess.DEVNULL)
    launcher = os.path.join(work, 'QuorvaneLauncher')
    reference = os.path.join(work, 'reference')
    watched = os.path.join(work, 'reference-watched')
    shutil.copy(os.path.join(ROOT, 'build/release/QuorvaneLauncher'), launcher)
    sh('gcc', '-O2', '-static', os.path.join(ROOT, 'bench/reference.c'), '-o', reference)
    sh('gcc', '-O2', '-static', os.path.join(ROOT, 'bench/reference_watched.c'), '-o', watched)
    sh('gcc', '-O2', os.path.join(ROOT, 'bench/peak.c'), '-o', os.path.join(work, 'peak'))
    for program in (launcher, reference, watched):
        sh('strip', program)
    sh('gcc', '-O2', os.path.join(ROOT, 'tests/game/StandInGame.c'), '-o',
       os.path.join(work, 'Quorvane'))
    return launcher, reference, watched


def one_run(program, env):
    """Wall time (s) of one run of `program`, start to exit."""
    start = time.perf_counter()
    pid = os.posix_spawn(program, [program], env)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError('%s failed' % program)
    return elapsed


def peak_memory(program, work, env):
    """Peak resident memory (KiB) of one run of `program`."""
    return int(subprocess.run([os.path.join(work, 'peak'), program], env=env, cwd=work,
                              capture_output=True, text=True, check=True).stdout)


def instructions(program, work, env):
    """Instructions executed by one run of `program`, counted by callgrind:
    (the program's own process, a process it forked or None). The game is
    not traced."""
    process = subprocess.run(
        ['valgrind', '--tool=callgrind', '--callgrind-out-file=' + os.path.join(work, 'cg.%p'),
         program], cwd=work, env=env, capture_output=True, text=True, check=True)
    first = re.search(r'==(\d+)== Callgrind', process.stderr).group(1)
    counts = dict(re.findall(r'==(\d+)== Collected : (\d+)', process.stderr))
    forked = [int(count) for pid, count in counts.items() if pid != first]
    return int(counts[first]), (forked[0] if forked else None)


def self_costs(program, work, env):
    """Instructions of one run of `program` (its own process only), by
    function, each without the functions it calls: {name: count}."""
    out = os.path.join(work, 'symbols.%p')
    process = subprocess.run(['valgrind', '--tool=callgrind', '--callgrind-out-file=' + out,
                              program], cwd=work, env=env, capture_output=True, text=True,
                             check=True)
    first = re.search(r'==(\d+)== Callgrind', process.stderr).group(1)
    listing = subprocess.run(['callgrind_annotate', '--inclusive=no', '--threshold=100',
                              out.replace('%p', first)], capture_output=True, text=True,
                             check=True).stdout
    costs = {}
    for count, name in re.findall(r'^\s*([\d,]+) \(\s*[\d.]+%\)\s+[^:\s]*:(.*?)(?: \[.*\])?$',
                                  listing, re.M):
        if name == 'PROGRAM TOTALS':
            continue
        # Arguments, templates and ABI tags make no name clearer.
        name = re.sub(r'std::__cxx11::basic_string<char, std::char_traits<char>, '
                      r'std::allocator<char> >', 'std::string', name)
        name = re.sub(r'\[abi:cxx11\]', '', name)
        short = name.split('(')[0] if not name.startswith('(') else name
        costs[short] = costs.get(short, 0) + int(count.replace(',', ''))
    return costs


def breakdown(work, env):
    """Where the launcher's instructions above the posix_spawn floor go, by
    function, in `env`: rows (name, launcher, floor), the largest
    differences first, and the rest summed. Both programs are built as the
    measured ones are, but keep their symbols."""
    symbols = os.path.join(ROOT, 'build', 'bench-symbols')
    sh('cmake', '-S', ROOT, '-B', symbols, '-DCMAKE_BUILD_TYPE=Release', '-DBUILD_TESTING=OFF',
       '-DQUORVANE_STRIP=OFF', stdout=subprocess.DEVNULL)
    sh('cmake', '--build', symbols, '--target', 'QuorvaneLauncher', stdout=subprocess.DEVNULL)
    # In place of the measured copies, so that their paths are the same.
    launcher = os.path.join(work, 'QuorvaneLauncher')
    reference = os.path.join(work, 'reference')
    shutil.copy(os.path.join(symbols, 'QuorvaneLauncher'), launcher)
    sh('gcc', '-O2', '-static', os.path.join(ROOT, 'bench/reference.c'), '-o', reference)
    own, floor = self_costs(launcher, work, env), self_costs(reference, work, env)
    names = sorted(set(own) | set(floor), key=lambda n: own.get(n, 0) - floor.get(n, 0),
                   reverse=True)
    shown = [(name, own.get(name, 0), floor.get(name, 0)) for name in names[:12]
             if own.get(name, 0) > floor.get(name, 0)]
    rest = [name for name in names if name not in {row[0] for row in shown}]
    shown.append(('everything else', sum(own.get(n, 0) for n in rest),
                  sum(floor.get(n, 0) for n in rest)))
    return shown


def watcher_memory(program, work, env):
    """Peak resident memory (KiB) of the watcher that `program` leaves
    behind, read while the game is held at a gate; None when there is none."""
    gate = os.path.join(work, 'gate')
    os.mkfifo(gate)
    holder = os.open(gate, os.O_RDWR)
    record = os.path.join(work, 'record')
    try:
        if os.path.exists(record):
            os.unlink(record)
        one_run(program, dict(env, STAND_IN_GATE=gate))
        while not os.path.exists(record):  # the game runs once its record is there
            time.sleep(0.001)
        with open(record, 'rb') as f:
            fields = f.read().split(b'\0')
        parent = int(fields[fields.index(b'ppid') + 1])
        try:
            with open('/proc/%d/status' % parent) as f:
                status = f.read()
            name = re.search(r'^Name:\s*(.*)$', status, re.M).group(1)
            if 'QuorvaneLaunch' not in name:
                return None
            return int(re.search(r'^VmHWM:\s*(\d+) kB', status, re.M).group(1))
        except OSError:
            return None
    finally:
        os.write(holder, b'x')
        os.close(holder)
        os.unlink(gate)


# The Windows programs' stripped sizes, with room for a tenth more than today.
WINDOWS_SIZE_TARGETS = {'windows-x64': 224 * 1024, 'windows-x86': 288 * 1024}


def windows_rows():
    """For each Windows program that MinGW-w64 can build here: (its preset,
    its stripped size, the DLLs it imports, the bytes of its string tables,
    None where icoutils' wrestool is missing)."""
    rows = []
    for preset, tools in (('windows-x64', 'x86_64-w64-mingw32'), ('windows-x86', 'i686-w64-mingw32')):
        objdump = shutil.which(tools + '-objdump')
        if objdump is None or shutil.which(tools + '-g++') is None:
            continue
        exe = os.path.join(ROOT, 'build', preset, 'QuorvaneLauncher.exe')
        sh('cmake', '--preset', preset, stdout=subprocess.DEVNULL)
        sh('cmake', '--build', '--preset', preset, '--target', 'QuorvaneLauncher',
           stdout=subprocess.DEVNULL)
        headers = subprocess.run([objdump, '-p', exe], capture_output=True, text=True).stdout
        dlls = re.findall(r'DLL Name: (\S+)', headers)
        strings = None
        if shutil.which('wrestool'):
            listing = subprocess.run(['wrestool', '-l', '--type=6', exe], capture_output=True,
                                     text=True).stdout
            strings = sum(int(size) for size in re.findall(r'size=(\d+)', listing))
        rows.append((preset, os.path.getsize(exe), dlls, strings))
    return rows


def find_wine():
    for candidate in ('/usr/lib/wine/wine64', shutil.which('wine64'), shutil.which('wine')):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    return None


def wine_wall_times(work, runs):
    """Median wall time (s) until each program ends under Wine, over
    alternating runs: {'launcher', 'floor' (the game and a watcher), 'alone'
    (the game only)}. None where Wine or MinGW-w64 is missing."""
    wine, cc = find_wine(), shutil.which('x86_64-w64-mingw32-gcc')
    if wine is None or cc is None:
        return None
    folder = os.path.join(work, 'wine')
    os.makedirs(folder)
    programs = {'launcher': os.path.join(folder, 'QuorvaneLauncher.exe'),
                'floor': os.path.join(folder, 'floor.exe'),
                'alone': os.path.join(folder, 'alone.exe')}
    shutil.copy(os.path.join(ROOT, 'build/windows-x64/QuorvaneLauncher.exe'), programs['launcher'])
    floor = os.path.join(ROOT, 'bench/reference_windows.c')
    sh(cc, '-O2', '-static', '-s', '-mwindows', '-DWATCHED', floor, '-o', programs['floor'])
    sh(cc, '-O2', '-static', '-s', '-mwindows', floor, '-o', programs['alone'])
    sh(cc, '-O2', '-static', '-s', '-mwindows', os.path.join(ROOT, 'tests/game/StandInGame.c'),
       '-lshell32', '-o', os.path.join(folder, 'Quorvane.exe'))
    env = {key: value for key, value in os.environ.items() if key != 'DISPLAY'}
    env.update(WINEPREFIX=os.path.join(folder, 'prefix'), WINEDEBUG='-all', WINEARCH='win64',
               WINEDLLOVERRIDES='mscoree,mshtml=', STAND_IN_RECORD=os.path.join(folder, 'record'))
    server = os.path.join(os.path.dirname(wine), 'wineserver')
    subprocess.run([wine, 'wineboot', '-i'], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
    subprocess.run([server, '-p'], env=env)  # keeps the server that wineboot started
    try:
        def one(program):
            start = time.perf_counter()
            subprocess.run([wine, program], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
            return time.perf_counter() - start
        times = {name: [] for name in programs}
        for _ in range(3):  # warm the caches
            for program in programs.values():
                one(program)
        for _ in range(runs):
            for name, program in programs.items():
                times[name].append(one(program))
        return {name: statistics.median(values) for name, values in times.items()}
    finally:
        subprocess.run([server, '-k'], env=env)
        subprocess.run([server, '-w'], env=env)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--runs', type=int, default=60)
    parser.add_argument('--update-readme', action='store_true')
    options = parser.parse_args()

    work = tempfile.mkdtemp(prefix='quorvane-bench-')
    os.chdir(work)
    envs = environments(work)
    env = envs['desktop']
    try:
        launcher, reference, watched = build(work)
        programs = {'launcher': launcher, 'reference': reference, 'watched': watched}
        times = {name: [] for name in programs}
        for _ in range(5):  # warm the caches
            for program in programs.values():
                one_run(program, env)
        for _ in range(options.runs):  # alternating, so drift hits all alike
            for name, program in programs.items():
                times[name].append(one_run(program, env))
        wall = {name: statistics.median(values) for name, values in times.items()}
        counts = {name: (instructions(launcher, work, environment)[0],
                         instructions(reference, work, environment)[0])
                  for name, environment in envs.items()}
        watcher = {'instructions': instructions(launcher, work, env)[1],
                   'memory': watcher_memory(launcher, work, env)}
        memory = {name: peak_memory(programs[name], work, env) for name in ('launcher', 'reference')}
        size = {name: os.path.getsize(programs[name]) for name in ('launcher', 'reference')}
        where = breakdown(work, envs['empty'])
        windows = windows_rows()
        wine = wine_wall_times(work, options.runs // 2)
    finally:
        shutil.rmtree(work, ignore_errors=True)

    wall_ratio = wall['launcher'] / wall['watched']
    desktop_reference = counts['desktop'][1]
    watcher_ratio = watcher['instructions'] / desktop_reference
    lines = [
        '| measure | launcher | floor | launcher / floor | target |',
        '|---|---:|---:|---:|---|',
        '| wall time until the launcher ends, median of %d alternating runs, against the floor '
        'that forks a watcher | %.3f ms | %.3f ms | %.3f | at most %.2f |'
        % (options.runs, wall['launcher'] * 1e3, wall['watched'] * 1e3, wall_ratio, TARGET_RATIO),
        '| the same, against the floor that does one posix_spawn | %.3f ms | %.3f ms | %.2f | |'
        % (wall['launcher'] * 1e3, wall['reference'] * 1e3, wall['launcher'] / wall['reference']),
    ]
    extra_met = True
    for name, (own, floor) in counts.items():
        extra = own - floor
        extra_met = extra_met and extra <= EXTRA_INSTRUCTIONS_TARGET
        lines.append('| instructions, one run (callgrind), %s environment (%d variables): %d above '
                     'the posix_spawn floor | %d | %d | %.3f | at most %d above |'
                     % (name, len(envs[name]), extra, own, floor, own / floor,
                        EXTRA_INSTRUCTIONS_TARGET))
    lines += [
        '| instructions, the watcher, from the launcher\'s start to its own end (desktop) | %d | %d '
        '| %.3f | at most %.2f |' % (watcher['instructions'], desktop_reference, watcher_ratio,
                                     WATCHER_INSTRUCTIONS_TARGET),
        '| peak memory | %d KiB | %d KiB | %.2f | |'
        % (memory['launcher'], memory['reference'], memory['launcher'] / memory['reference']),
        '| peak memory, the watcher | %s KiB | | | |' % watcher['memory'],
        '| file size, stripped | %d KiB | %d KiB | %.2f | |'
        % (size['launcher'] // 1024, size['reference'] // 1024,
           size['launcher'] / size['reference']),
    ]
    for preset, exe_size, dlls, strings in windows:
        machine = 'x64' if preset == 'windows-x64' else 'x86'
        share = '' if strings is None else ', of which string tables %.1f KiB' % (strings / 1024)
        lines.append('| Windows %s `QuorvaneLauncher.exe`, stripped%s | %d KiB | | | at most %d KiB |'
                     % (machine, share, exe_size // 1024, WINDOWS_SIZE_TARGETS[preset] // 1024))
        lines.append('| Windows %s imports | %s | | | system DLLs only |' % (machine, ', '.join(dlls)))
    wine_ratio = None
    if wine:
        wine_ratio = wine['launcher'] / wine['floor']
        lines.append('| Windows x64 under Wine: wall time until the launcher ends, median of %d '
                     'alternating runs, against a floor that starts the game and a watcher | '
                     '%.1f ms | %.1f ms | %.3f | at most %.2f |'
                     % (options.runs // 2, wine['launcher'] * 1e3, wine['floor'] * 1e3, wine_ratio,
                        WINE_TARGET_RATIO))
        lines.append('| the same, against a floor that starts the game alone | %.1f ms | %.1f ms '
                     '| %.3f | |' % (wine['launcher'] * 1e3, wine['alone'] * 1e3,
                                     wine['launcher'] / wine['alone']))
    met = (wall_ratio <= TARGET_RATIO and extra_met and watcher_ratio <= WATCHER_INSTRUCTIONS_TARGET
           and all(exe_size <= WINDOWS_SIZE_TARGETS[preset] for preset, exe_size, _, _ in windows)
           and (wine_ratio is None or wine_ratio <= WINE_TARGET_RATIO))
    lines += ['', 'Where the launcher\'s instructions above the floor go, by function (each '
              'without what it calls), in the empty environment:', '',
              '| function | launcher | floor | difference |', '|---|---:|---:|---:|']
    lines += ['| `%s` | %d | %d | %+d |' % (name, own, floor, own - floor)
              for name, own, floor in where]
    table = '\n'.join(lines)
    summary = 'Measured %s on %s: targets %s.' % (
        time.strftime('%Y-%m-%d'), os.uname().machine, 'met' if met else 'NOT met')
    print(table)
    print()
    print(summary)

    if options.update_readme:
        readme = os.path.join(ROOT, 'README.md')
        with open(readme) as f:
            text = f.read()
        block = '<!-- bench:start -->\n%s\n\n%s\n<!-- bench:end -->' % (table, summary)
        text = re.sub(r'<!-- bench:start -->.*<!-- bench:end -->', lambda _: block, text,
                      flags=re.S)
        with open(readme, 'w') as f:
            f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
