#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca does, with the same arguments, but blind to
every other Orca on the machine.

/usr/bin/orca refuses to start while another Orca of the same user runs, and
with --replace it kills every one of them (pgrep -u UID -x orca, then
SIGKILL): a developer's own screen reader, or the Orca of a test run beside
this one. The test's Orca lives on buses of its own and never meets another,
so this is /usr/bin/orca with its search for other instances finding none.
"""
import sys

ORCA = "/usr/bin/orca"

launcher = {"__name__": "orca_launcher", "__file__": ORCA}
with open(ORCA, encoding="utf-8") as source:
    exec(compile(source.read(), ORCA, "exec"), launcher)
if not callable(launcher.get("otherOrcas")) or not callable(launcher.get("main")):
    sys.exit(f"{ORCA} has no otherOrcas() and main() to start it by")
launcher["otherOrcas"] = lambda: []
sys.argv[0] = ORCA
sys.exit(launcher["main"]())
