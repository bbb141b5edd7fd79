"""The resources of a Windows executable, read with wrestool (icoutils)."""

import subprocess


def wrestool(exe, *selector, raw=True):
    """A resource of `exe`: raw bytes, or for an icon group a whole .ico file."""
    return subprocess.run(['wrestool', '-x', *(['--raw'] if raw else []), *selector, exe],
                          capture_output=True, check=True).stdout


def version_block(exe):
    """The file and product versions of the fixed part of the version block."""
    data = wrestool(exe, '--type=16')
    fixed = data.index((0xFEEF04BD).to_bytes(4, 'little'))
    words = [int.from_bytes(data[fixed + i:fixed + i + 4], 'little') for i in range(8, 24, 4)]
    split = [[w >> 16, w & 0xFFFF] for w in words]
    return split[0] + split[1], split[2] + split[3]
