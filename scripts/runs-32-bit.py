#!/usr/bin/env python3
"""Whether this machine's kernel runs 32-bit x86 programs: writes the
smallest such program (it only exits with 0) under build/ and runs it.
Exits 0 when it ran, 1 when it did not."""

import os
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BASE = 0x08048000
HEADER, PROGRAM_HEADER = 52, 32
# mov eax, 1 (exit); xor ebx, ebx (status 0); int 0x80
CODE = bytes([0xB8, 1, 0, 0, 0, 0x31, 0xDB, 0xCD, 0x80])


def program():
    size = HEADER + PROGRAM_HEADER + len(CODE)
    header = b'\x7fELF' + bytes([1, 1, 1]) + bytes(9) + struct.pack(
        '<HHIIIIIHHHHHH', 2, 3, 1, BASE + HEADER + PROGRAM_HEADER, HEADER, 0, 0, HEADER,
        PROGRAM_HEADER, 1, 0, 0, 0)
    load = struct.pack('<IIIIIIII', 1, 0, BASE, BASE, size, size, 5, 0x1000)
    return header + load + CODE


def main():
    # A file of its own for each run, as tests that ask at once would
    # otherwise write the program while another runs it.
    folder = os.path.join(ROOT, 'build')
    os.makedirs(folder, exist_ok=True)
    descriptor, path = tempfile.mkstemp(prefix='runs-32-bit-', dir=folder)
    try:
        with os.fdopen(descriptor, 'wb') as f:
            f.write(program())
        os.chmod(path, 0o755)
        return 0 if subprocess.run([path], timeout=30).returncode == 0 else 1
    except OSError:
        return 1
    finally:
        os.unlink(path)


if __name__ == '__main__':
    sys.exit(main())
