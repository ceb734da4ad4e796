#!/usr/bin/python3
"""Opens the built page in Chromium or Firefox with Debian's screen reader,
Orca, listening, and checks what Orca says as the page is used from the
keyboard.

It sets up the same X server, buses, silent speech-dispatcher and Orca as the
desktop program's Orca test (whose pieces it takes), then hands over to the
reading script, which uses the page in a browser's window on that display and
reads Orca's words from its debug file: orca_reading.mjs plays a match (every
throw's outcome, both messages that end it, the results), orca_lab_reading.mjs
reads the lab to its end.

Usage: orca_page_test.py ORCA_CONFIG_DIR OUTPUT_DIR NODE READING_SCRIPT
The page, the browser (Chromium unless TARVELO_BROWSER=firefox) and the
browser tests' modules come from the environment, as for the other browser
tests. What Orca said goes to OUTPUT_DIR as SCRIPT[_BROWSER]_speech.txt, named
after the reading script and the browser, and Orca's debug file beside it as
SCRIPT[_BROWSER].debug.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "desktop" / "accessibility"))
from orca_test import Desktop, Failure  # noqa: E402  (found through the path above)

PLAY_WAIT = 600


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    config, output = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    node, script = sys.argv[3], sys.argv[4]
    # Both browsers' runs leave their files side by side.
    browser = os.environ.get("TARVELO_BROWSER")
    stem = Path(script).stem + (f"_{browser}" if browser else "")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

    work = Path(tempfile.mkdtemp(prefix="orca-page-test-"))
    desktop = Desktop(None, config, work)
    try:
        desktop.start_x()
        desktop.start_session_bus()
        desktop.start_accessibility_bus()
        desktop.start_speech()
        desktop.start_orca()
        # The page's own variables pass through; the desktop's are the test's.
        env = dict(desktop.env, **{key: os.environ[key] for key in os.environ
                                   if key.startswith("TARVELO_") or key == "NODE_PATH"})
        env["TARVELO_ORCA_DEBUG"] = str(desktop.debug_file)
        played = subprocess.run([node, script], env=env, stdin=subprocess.DEVNULL, timeout=PLAY_WAIT)
        spoken = desktop.spoken()
        (output / f"{stem}_speech.txt").write_text("\n".join(spoken) + "\n")
        shutil.copy(desktop.debug_file, output / f"{stem}.debug")
        if played.returncode != 0:
            raise Failure(f"the page was not read as it should be (status {played.returncode})")
        print("Orca said:")
        print("\n".join(f"  {text}" for text in spoken))
        return 0
    except (Failure, subprocess.TimeoutExpired) as failure:
        desktop.report_failure(failure, output, f"{stem}_failure")
        return 1
    finally:
        desktop.stop_all()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
