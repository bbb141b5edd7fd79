"""Helpers shared by the Python test harnesses: running launchers beside a
stand-in game (launcher), private X displays and what is on them (display),
a private Wine session (wine), and the resources of a Windows executable
(resources). The tests run with this folder's parent on PYTHONPATH."""
