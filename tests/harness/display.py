"""Private X displays for tests, and what is on them."""

import os
import re
import shutil
import signal
import subprocess
import time

class Xvfb:
    """A private X display: Xvfb on a free display number that it picks
    itself, without TCP, stopped by its process id. 1280 by 1024, a small
    desktop screen, unless told otherwise. It does not reset when its last
    client leaves (a tool that connects meanwhile would be refused), and its
    keys do not repeat (a key held a moment too long under load must not
    reach the next box)."""

    def __init__(self, width=1280, height=1024):
        self.width, self.height = width, height
        read_fd, write_fd = os.pipe()
        self.process = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_fd), '-nolisten', 'tcp', '-noreset', '-r',
             '-screen', '0', '%dx%dx24' % (width, height)],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            self.stop()
            raise RuntimeError('Xvfb did not start')
        self.display = ':' + number

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait(timeout=30)


def unused_display():
    """A display name with no X server behind it."""
    for number in range(57, 400):
        if not os.path.exists('/tmp/.X11-unix/X%d' % number) and \
                not os.path.exists('/tmp/.X%d-lock' % number):
            return ':%d' % number
    raise RuntimeError('no unused display number')


def xdotool(display, *args):
    """Runs xdotool on `display`; returns what it printed ('' on a time-out)."""
    try:
        return subprocess.run(['xdotool', *args], env=dict(os.environ, DISPLAY=display),
                              capture_output=True, text=True, timeout=10).stdout
    except subprocess.TimeoutExpired:
        return ''


def wait_for_windows(display, name_pattern, safety_seconds=60, process=None):
    """Waits until a visible window whose name matches appears; returns the
    ids, or [] once `process` (when given) has ended without one. The limit
    only keeps a broken test from hanging."""
    deadline = time.monotonic() + safety_seconds
    while time.monotonic() < deadline:
        windows = xdotool(display, 'search', '--onlyvisible', '--name', name_pattern).split()
        if windows:
            return windows
        if process is not None and process.poll() is not None:
            return []
        time.sleep(0.05)
    return []


def window_geometry(display, window):
    """(x, y, width, height) of `window` on `display`."""
    shell = dict(line.split('=', 1) for line in
                 xdotool(display, 'getwindowgeometry', '--shell', window).split())
    return tuple(int(shell[key]) for key in ('X', 'Y', 'WIDTH', 'HEIGHT'))


def screenshot(display, window, path, safety_seconds=30):
    """Takes a picture of `window` into the PNG `path` once it has been drawn:
    when two pictures in a row are the same."""
    env = dict(os.environ, DISPLAY=display)
    deadline = time.monotonic() + safety_seconds
    last = None
    while time.monotonic() < deadline:
        subprocess.run(['import', '-silent', '-window', window, '-define',
                        'png:exclude-chunks=date,time', path], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        with open(path, 'rb') as f:
            picture = f.read()
        if picture == last:
            return
        last = picture
        time.sleep(0.2)


def real_tool_alone(tool, folder):
    """A PATH on which the real `tool`, linked into `folder`, is the only
    dialog tool."""
    real = shutil.which(tool)
    if real is None:
        raise RuntimeError('%s is not installed' % tool)
    os.symlink(real, os.path.join(folder, tool))
    return folder


def take_box(display, caption, process, picture):
    """Waits for the box whose caption begins with `caption`, takes its
    picture into the PNG `picture` once it is drawn, and dismisses it with
    Return, as a player would. Returns its (x, y, width, height), or None
    when `process` has ended without a box."""
    windows = wait_for_windows(display, '^' + re.escape(caption), process=process)
    if not windows:
        return None
    screenshot(display, windows[0], picture)
    geometry = window_geometry(display, windows[0])
    xdotool(display, 'windowfocus', '--sync', windows[0])
    xdotool(display, 'key', 'Return')
    return geometry


def read_text(path, languages='eng'):
    """The text that OCR (tesseract) reads in the PNG `path`, enlarged three
    times, as small dialog fonts need; `languages` as tesseract names them
    ("chi_sim+eng")."""
    enlarged = subprocess.run(['convert', path, '-resize', '300%', '-colorspace', 'Gray',
                               'png:-'], capture_output=True, check=True, timeout=60).stdout
    # One block of text (--psm 6): the lines in their order, even beside an
    # icon, so that a text wrapped before its code still reads to its end.
    return subprocess.run(['tesseract', 'stdin', 'stdout', '--psm', '6', '-l', languages],
                          input=enlarged,
                          capture_output=True, check=True,
                          timeout=120).stdout.decode('utf-8', 'replace')


def unread(screen_text, expected, ending, required=()):
    """What of `expected` cannot be read in `screen_text`, as a list of
    problems (empty when all is there). Blanks and case are ignored, as OCR
    places them freely; its few misread words are allowed, but not the
    `ending` (the error code), nor any of the `required` fragments, which may
    run on over a line's end. Letters that OCR takes for each other in small
    fixed fonts count as the same, and the bar that it sees at the end of a
    wrapped line of Chinese, and the mark that it sees at the icon's edge
    (©, ®), are not read. A required fragment of six letters
    or more may have one letter misread: where a line wraps moves with the
    test's folder name, and OCR has read one Chinese letter at a line's end
    as another (到 as 开); text in another language, or drawn as squares,
    is still not read."""
    def folded(text):
        return re.sub(r'[\s|\u00a9\u00ae]+', '', text).lower().translate(
            str.maketrans('m01i', 'noll'))

    def found(fragment, misreads):
        if fragment in flat:
            return True
        return misreads > 0 and any(
            sum(a != b for a, b in zip(fragment, flat[i:i + len(fragment)])) <= misreads
            for i in range(len(flat) - len(fragment) + 1))
    flat = folded(screen_text)
    words = [folded(w) for w in re.findall(r'[A-Za-z0-9]{3,30}', expected)]
    missing = [w for w in words if w not in flat]
    problems = []
    if len(missing) > max(2, len(words) // 8):
        problems.append('words not read: %r' % missing)
    if folded(ending) not in flat:
        problems.append('%r not read' % ending)
    for fragment in required:
        if not found(folded(fragment), 1 if len(folded(fragment)) >= 6 else 0):
            problems.append('%r not read' % fragment)
    return problems
