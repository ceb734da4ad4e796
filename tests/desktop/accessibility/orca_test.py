#!/usr/bin/python3
"""Plays the built program with Debian's screen reader, Orca, listening, and
checks what Orca says after every throw.

On an X server, a session bus and an accessibility bus of its own, with
speech-dispatcher speaking into nothing, it starts Orca with the preferences
kept beside this script, types the first name and leaves the second empty,
throws with the keyboard and with the mouse through a whole match, dismisses
the end-of-match messages once Orca has read them, starts a new match and
throws once more. Orca must have spoken one outcome for every throw, with the
faces, difference, gain, counts and chips left that the board shows through
its accessibility tree at that moment; after the match, the button that then
holds the focus; and after "Começar de novo", that a new match starts.

Usage: orca_test.py PROGRAM CONFIG_DIR [OUTPUT_DIR]
CONFIG_DIR holds prefs/ (Orca's) and speech-dispatcher/. OUTPUT_DIR receives
what Orca said (orca_speech.txt), and on a failure Orca's debug file and a
screenshot. TARVELO_ORCA_LANGUAGE=en plays the game in English
(tarvelo --lingua en) and listens for its English sentences.
"""

import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# What the game says and shows in each language, as the test listens and
# reads: the second name is left empty, so the second player goes by order.
SPOKEN = {
    "pt": {
        "arguments": [],
        "second name": "2º jogador",
        "outcome": r"Dados (?P<die1>[1-6]) e (?P<die2>[1-6]), diferença (?P<difference>\d): "
                   r"(?P<gainer>.+?) ganha (?P<gained>\d) fichas?(?P<reserve>, uma delas a vermelha de reserva)?\. "
                   r"{first} (?P<chips1>\d+), {second} (?P<chips2>\d+); "
                   r"(?P<left>(?P<none>não restam fichas)|resta 1 ficha|restam (?P<many>\d+) fichas)\.",
        "new match": "Novo jogo: monte cheio, 30 fichas e a vermelha de reserva.",
        "throw button": "Lançar dados",
        "die": r"(?P<die>Dado [12])(?:: (?P<face>[1-6]))?",
        "fields": ("Dado 1", "Dado 2", "Diferença", "Fichas ganhas, 1º jogador", "Fichas ganhas, 2º jogador",
                   "N.º total de jogadas"),
        "match over": "O jogo terminou !!",
        "winner": "O vencedor é o {winner} jogador",
        "ordinals": ("1º", "2º"),
    },
    "en": {
        "arguments": ["--lingua", "en"],
        "second name": "2nd player",
        "outcome": r"Dice (?P<die1>[1-6]) and (?P<die2>[1-6]), difference (?P<difference>\d): "
                   r"(?P<gainer>.+?) wins (?P<gained>\d) chips?(?P<reserve>, one of them the red reserve)?\. "
                   r"{first} (?P<chips1>\d+), {second} (?P<chips2>\d+); "
                   r"(?P<left>(?P<none>no chips left)|1 chip left|(?P<many>\d+) chips left)\.",
        "new match": "New match: full pile, 30 chips and the red reserve.",
        "throw button": "Throw dice",
        "die": r"(?P<die>Die [12])(?:: (?P<face>[1-6]))?",
        "fields": ("Die 1", "Die 2", "Difference", "Chips won, 1st player", "Chips won, 2nd player", "Total throws"),
        "match over": "The match is over!",
        "winner": "The winner is the {winner} player",
        "ordinals": ("1st", "2nd"),
    },
}
SAYS = SPOKEN[os.environ.get("TARVELO_ORCA_LANGUAGE", "pt")]

FIRST_NAME = "Ana"
SECOND_NAME = SAYS["second name"]
PILE_CHIPS = 30

# Window-relative places, in pixels: without a window manager every window
# opens at 0,0 without a frame.
START_BUTTON = (144, 328)
THROW_BUTTON = (72, 40)
NEW_MATCH_BUTTON = (72, 104)
BOARD_SIZE = (683, 587)

OUTCOME = re.compile(SAYS["outcome"].replace("{first}", re.escape(FIRST_NAME)).replace("{second}", re.escape(SECOND_NAME)))
NEW_MATCH = SAYS["new match"]
# Orca's debug file goes on with an utterance of several lines on lines
# indented by its time stamp's width; after the utterance's closing quote
# comes the voice it was spoken in.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*(?:\n {18}\S.*)*)")
CONTINUED_LINE = re.compile(r"\n {18}")
VOICE = re.compile(r"' ?(?:voice=\S+?)?(?:\{.*\}|\[.*\]|None)?$")

# Waits, in seconds. On a busy machine a call between Orca and the program
# can stall until its D-Bus timeout (25 s) before both go on.
WINDOW_WAIT = 30
SPEECH_WAIT = 60
# How long a listener waits for a window's text before asking for it again.
REREAD_WAIT = 15


class Failure(Exception):
    pass


def poll(seconds, what, check, interval=0.1):
    """Calls check until it returns something true, and returns that."""
    deadline = time.monotonic() + seconds
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {seconds} s waiting for {what}")
        time.sleep(interval)


def read_line(fd, seconds, what):
    """The first line a process writes to the pipe."""
    data = b""
    deadline = time.monotonic() + seconds
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            raise Failure(f"timed out after {seconds} s waiting for {what}")
        chunk = os.read(fd, 256)
        if not chunk:
            raise Failure(f"{what}: the process closed its pipe")
        data += chunk
    os.close(fd)
    return data.decode().strip()


class Desktop:
    """The X server, buses, speech and Orca of one run, and the program."""

    def __init__(self, program, config, work):
        self.program = program
        self.config = config
        self.work = work
        self.started = []  # each process leads a process group of its own
        self.debug_file = work / "orca.debug"
        self.env = self._environment()

    def _environment(self):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "XDG_", "DBUS_", "AT_SPI", "LC_"))
               and key not in ("DISPLAY", "WAYLAND_DISPLAY", "NO_AT_BRIDGE", "LANGUAGE")}
        for folder in ("home", "run", "config", "data", "cache"):
            (self.work / folder).mkdir(mode=0o700)
        env.update({
            "HOME": str(self.work / "home"),
            "XDG_RUNTIME_DIR": str(self.work / "run"),
            "XDG_CONFIG_HOME": str(self.work / "config"),
            "XDG_DATA_HOME": str(self.work / "data"),
            "XDG_CACHE_HOME": str(self.work / "cache"),
            # No dconf: settings live in each process's memory.
            "GSETTINGS_BACKEND": "memory",
            "LANG": "C.UTF-8",
        })
        # libao's null driver: speech-dispatcher's audio output plays nothing.
        (self.work / "home" / ".libao").write_text("default_driver=null\n")
        return env

    def start(self, name, argv, env=None, **options):
        log = open(self.work / f"{name}.log", "wb")
        process = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                   env=env or self.env, start_new_session=True, **options)
        log.close()
        self.started.append(process)
        return process

    def stop(self, process):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        # What the process started in its group, a bus's services for one.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    def stop_all(self):
        for process in reversed(self.started):
            self.stop(process)

    def run(self, argv, seconds=5):
        return subprocess.run(argv, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              env=self.env, timeout=seconds)

    # --- the pieces, in the order they start -------------------------------

    def start_x(self):
        read_end, write_end = os.pipe()
        # Never reset: an X server starts over whenever its last client
        # leaves (the check below does), and refuses whoever connects then.
        self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                            "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        self.env["DISPLAY"] = ":" + read_line(read_end, 15, "Xvfb to start")
        poll(10, "the X server to answer", lambda: self.run(["xdpyinfo"]).returncode == 0)

    def start_session_bus(self):
        read_end, write_end = os.pipe()
        self.start("dbus", ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                   pass_fds=(write_end,))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(read_end, 15, "the session bus to start")

    def start_accessibility_bus(self):
        self.start("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        poll(15, "the accessibility bus", lambda: self.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"]).returncode == 0)

    def start_speech(self):
        socket = self.work / "run" / "speech-dispatcher" / "speechd.sock"
        self.start("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                         "--config-dir", str(self.config / "speech-dispatcher"),
                                         "--log-dir", str(self.work / "speechd-logs")])
        poll(15, "speech-dispatcher's socket", socket.exists)

    def start_orca(self, attempts=3):
        """Orca, started again when it does not come up in time."""
        for attempt in range(1, attempts + 1):
            prefs = self.work / f"orca-prefs-{attempt}"
            shutil.copytree(self.config / "prefs", prefs)
            self.debug_file = self.work / f"orca-{attempt}.debug"
            orca = self.start(f"orca-{attempt}", [sys.executable, str(self.config / "orca_alone.py"), "--replace",
                                                  "--debug-file", str(self.debug_file), "-u", str(prefs)])
            try:
                poll(30, "Orca to start and speak", self._orca_ready)
                return
            except Failure as failure:
                print(f"Orca attempt {attempt}: {failure}", file=sys.stderr)
                self.stop(orca)
        raise Failure(f"Orca did not start in {attempts} attempts")

    def _orca_ready(self):
        text = self.debug_text()
        if "Speech Dispatcher service failed to connect" in text:
            raise Failure("Orca could not reach speech-dispatcher")
        return "ORCA: Starting registry" in text and bool(self.spoken())

    def debug_text(self):
        try:
            return self.debug_file.read_text(errors="replace")
        except FileNotFoundError:
            return ""

    def spoken(self):
        """Every text Orca has spoken, in order."""
        return [VOICE.sub("", CONTINUED_LINE.sub("\n", found)) for found in SPEECH.findall(self.debug_text())]

    def report_failure(self, failure, output, stem):
        """Says why the run failed and what Orca had said by then, and leaves
        the screen and Orca's debug file to look at when there is a folder
        for them."""
        print(f"FAIL: {failure}", file=sys.stderr)
        print("Orca said:\n" + "\n".join(f"  {text}" for text in self.spoken()), file=sys.stderr)
        if not output:
            return
        if "DISPLAY" in self.env:
            self.run(["import", "-window", "root", str(output / f"{stem}.png")], seconds=15)
        if self.debug_text():
            shutil.copy(self.debug_file, output / f"{stem}.debug")

    def wait_caught_up(self, quiet=1.0):
        """Waits until Orca has worked through the events it has. While more
        than 50 wait, Orca drops notifications (its flood guard), so the
        test throws only once Orca is idle, as a listener would."""
        last = {"size": -1, "since": time.monotonic()}

        def idle():
            size = self.debug_file.stat().st_size
            if size != last["size"]:
                last.update(size=size, since=time.monotonic())
            return time.monotonic() - last["since"] >= quiet
        poll(SPEECH_WAIT, "Orca to catch up with its events", idle)

    def start_program(self, *arguments):
        env = dict(self.env, QT_QPA_PLATFORM="xcb")
        self.app = self.start("tarvelo", [str(self.program), *arguments], env=env)


class Player:
    """Drives the program as a person at the keyboard and the mouse."""

    def __init__(self, desktop, title="^Tarvelo$"):
        self.desktop = desktop
        self.title = title  # of the windows it looks for

    def xdo(self, *args):
        return self.desktop.run(["xdotool", *args]).stdout.split()

    def windows(self):
        return self.xdo("search", "--onlyvisible", "--name", self.title)

    def new_window(self, what, *known):
        return poll(WINDOW_WAIT, what, lambda: next((w for w in self.windows() if w not in known), None))

    def size(self, window):
        out = self.desktop.run(["xdotool", "getwindowgeometry", "--shell", window]).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))

    def focus(self, window):
        def focused():
            self.xdo("windowfocus", window)
            return self.xdo("getwindowfocus") == [window]
        poll(WINDOW_WAIT, f"the keyboard focus on window {window}", focused, interval=0.2)

    def click(self, window, place):
        self.xdo("mousemove", "--window", window, str(place[0]), str(place[1]), "click", "1")

    def key(self, *keys):
        self.xdo("key", "--delay", "100", *keys)

    def type(self, text):
        self.xdo("type", "--delay", "50", text)

    def ask_to_read_window(self):
        """Orca's command to read the whole window, line by line (flat
        review's "say all": the keypad's plus pressed twice)."""
        self.key("KP_Add", "KP_Add")


def hear(desktop, player, window, what, said):
    """Waits until Orca has said something `said` accepts of the window.

    Orca can miss a window's opening: when it handles a key between leaving
    the old window and hearing the new one open, it takes the new window for
    one already presented and says only its focused button. The program's
    dialogs wait for the key whose press closed the one before to be let go,
    so that its release comes before the new window opens; should Orca miss
    one all the same, a listener who hears just "OK" asks Orca to read the
    window. So does the test, once Orca has gone quiet, and the window's own
    text must then be spoken."""
    start = 0
    for attempt in range(4):
        try:
            return poll(REREAD_WAIT, what, lambda: next((t for t in desktop.spoken()[start:] if said(t)), None))
        except Failure:
            if attempt == 3:
                raise Failure(f"Orca did not say {what}, even when asked to read the window") from None
        print(f"Orca has not said {what}: asking it to read the window", file=sys.stderr)
        desktop.wait_caught_up()
        start = len(desktop.spoken())
        player.focus(window)
        player.ask_to_read_window()


class Board:
    """What the board shows, read through the accessibility tree as a
    screen reader reads it."""

    def __init__(self):
        import pyatspi  # only now: it joins the buses the test started
        self.pyatspi = pyatspi
        self.frame = poll(WINDOW_WAIT, "the board in the accessibility tree", self._find)

    def _find(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "tarvelo":
                continue
            for frame in app:
                if frame is not None and any(c is not None and c.name == SAYS["throw button"] for c in frame):
                    return frame
        return None

    def focused(self):
        """The name of the board's control that holds the focus."""
        self.frame.clearCache()
        for child in self.frame:
            if child.getState().contains(self.pyatspi.STATE_FOCUSED):
                return child.name
        return None

    def read(self):
        self.frame.clearCache()
        shown = {}
        for child in self.frame:
            role, name = child.getRole(), child.name
            die = re.fullmatch(SAYS["die"], name) if role == self.pyatspi.ROLE_IMAGE else None
            if die:
                shown[die.group("die")] = int(die.group("face")) if die.group("face") else None
            elif role == self.pyatspi.ROLE_TEXT:
                text = child.queryText()
                shown[name] = text.getText(0, text.characterCount)
            elif role == self.pyatspi.ROLE_LABEL and name.isdigit():
                shown["left"] = int(name)  # the chips-left counter is the only number label
        return shown


class Match:
    """The counts a throw's outcome must follow on from."""

    def __init__(self):
        self.chips1 = 0
        self.chips2 = 0
        self.throws = 0


def check_outcome(outcome, board, match, how):
    """One spoken outcome against the rule of the game, the counts before
    the throw and what the board shows now."""
    said = {key: outcome.group(key) for key in ("die1", "die2", "difference", "gainer", "gained", "chips1",
                                                "chips2")}
    die1, die2 = int(said["die1"]), int(said["die2"])
    difference = abs(die1 - die2)
    first_gains = difference <= 2
    gained = 1 if first_gains else 2
    chips1 = match.chips1 + (gained if first_gains else 0)
    chips2 = match.chips2 + (0 if first_gains else gained)
    left = max(0, PILE_CHIPS - chips1 - chips2)
    match.throws += 1
    expected = {
        "difference": str(difference),
        "gainer": FIRST_NAME if first_gains else SECOND_NAME,
        "gained": str(gained),
        "chips1": str(chips1),
        "chips2": str(chips2),
    }
    for key, value in expected.items():
        if said[key] != value:
            raise Failure(f"throw {match.throws} ({how}): Orca said {key} {said[key]}, the game gives {value}: "
                          f"{outcome.group(0)!r}")
    spoken_left = 0 if outcome.group("none") else int(outcome.group("many") or 1)
    if spoken_left != left:
        raise Failure(f"throw {match.throws}: Orca said {spoken_left} chips left, the game gives {left}")
    if bool(outcome.group("reserve")) != (chips1 + chips2 == PILE_CHIPS + 1):
        raise Failure(f"throw {match.throws}: the red reserve said wrongly: {outcome.group(0)!r}")

    die1_field, die2_field, difference_field, chips1_field, chips2_field, throws_field = SAYS["fields"]
    shows = {
        die1_field: die1, die2_field: die2, difference_field: str(difference),
        chips1_field: str(chips1) if chips1 else "",
        chips2_field: str(chips2) if chips2 else "",
        throws_field: str(match.throws), "left": left,
    }
    for key, value in shows.items():
        if board.get(key) != value:
            raise Failure(f"throw {match.throws} ({how}): the board shows {key} = {board.get(key)!r}, "
                          f"Orca said {value!r}: {outcome.group(0)!r}")
    match.chips1, match.chips2 = chips1, chips2


def outcomes(texts):
    return [found for found in (OUTCOME.search(text) for text in texts) if found]


def play(desktop):
    player = Player(desktop)
    desktop.start_program(*SAYS["arguments"])

    title = player.new_window("the title window")
    player.click(title, START_BUTTON)

    # How Orca reads the prompts and messages depends on how fast its events
    # come; the test waits for the windows, not for those words.
    prompt1 = player.new_window("the first name prompt", title)
    player.focus(prompt1)
    player.type(FIRST_NAME)
    player.key("Return")
    prompt2 = player.new_window("the second name prompt", title, prompt1)
    player.focus(prompt2)
    player.key("Return")  # the second name stays empty

    board_window = poll(WINDOW_WAIT, "the board", lambda: next(
        (w for w in player.windows() if player.size(w) == BOARD_SIZE), None))
    board = Board()
    player.focus(board_window)
    player.key("Tab", "Tab")  # from the first player's count to "Lançar dados"
    poll(WINDOW_WAIT, "the focus on the throw button", lambda: board.focused() == SAYS["throw button"])
    poll(SPEECH_WAIT, "Orca to say the throw button has the focus",
         lambda: any(t.startswith(SAYS["throw button"]) for t in desktop.spoken()))
    desktop.wait_caught_up()

    match = Match()
    heard = 0  # outcomes heard so far

    def throw(how):
        nonlocal heard
        if how == "mouse":
            player.click(board_window, THROW_BUTTON)
        else:
            player.key("space")
        said = poll(SPEECH_WAIT, f"Orca to speak the outcome of throw {match.throws + 1} ({how})",
                    lambda: outcomes(desktop.spoken())[heard:])
        if len(said) != 1:
            raise Failure(f"throw {match.throws + 1}: {len(said)} outcomes spoken: {[s.group(0) for s in said]}")
        heard += 1
        check_outcome(said[0], board.read(), match, how)
        return said[0]

    # A few throws by keyboard, one by mouse, then the keyboard to the end.
    hows = ["keyboard"] * 3 + ["mouse"]
    while match.chips1 + match.chips2 < PILE_CHIPS:
        how = hows[match.throws] if match.throws < len(hows) else "keyboard"
        throw(how)
        if match.throws > PILE_CHIPS:
            raise Failure("the match did not end")

    # The end of the match and its winner are still read as before.
    end_message = player.new_window("the end-of-match message", title, prompt1, prompt2, board_window)
    hear(desktop, player, end_message, "the end of the match", lambda t: t.startswith(SAYS["match over"]))
    player.focus(end_message)
    player.key("Return")
    winner = SAYS["ordinals"][0] if match.chips1 > match.chips2 else SAYS["ordinals"][1]
    winner_message = player.new_window("the winner's message", title, prompt1, prompt2, board_window,
                                       end_message)
    hear(desktop, player, winner_message, "the winner", lambda t: t.startswith(SAYS["winner"].format(winner=winner)))
    player.focus(winner_message)
    player.key("Return")
    poll(WINDOW_WAIT, "the winner's message to close", lambda: winner_message not in player.windows())

    # Back on the board, as a window manager makes it when the message goes,
    # Orca says the button that holds the focus now.
    before = len(desktop.spoken())
    player.focus(board_window)
    focused = poll(WINDOW_WAIT, "a focused button on the board", board.focused)
    poll(SPEECH_WAIT, f"Orca to say the focus is on {focused!r}",
         lambda: any(t.startswith(focused) for t in desktop.spoken()[before:]))

    desktop.wait_caught_up()
    player.click(board_window, NEW_MATCH_BUTTON)
    poll(SPEECH_WAIT, "Orca to say a new match starts", lambda: any(NEW_MATCH in t for t in desktop.spoken()))
    match = Match()
    throw("mouse")

    # Nothing more was said of any throw than its one outcome.
    if len(outcomes(desktop.spoken())) != heard:
        raise Failure(f"{len(outcomes(desktop.spoken()))} outcomes spoken for {heard} throws")
    if sum(NEW_MATCH in t for t in desktop.spoken()) != 1:
        raise Failure("the new match was not said exactly once")
    return f"{heard} throws, each outcome spoken once and as the board shows it"


def main(scenario, stem):
    """Runs scenario(desktop), which says what it found, with the program,
    Orca and the rest started; what Orca said goes to OUTPUT_DIR as
    {stem}_speech.txt and {stem}.debug, a failure's screen and debug file as
    {stem}_failure.*."""
    if len(sys.argv) not in (3, 4):
        print(sys.modules["__main__"].__doc__, file=sys.stderr)
        return 2
    program, config = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    output = Path(sys.argv[3]).resolve() if len(sys.argv) == 4 else None
    # A timeout from ctest still cleans up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

    work = Path(tempfile.mkdtemp(prefix="orca-test-"))
    desktop = Desktop(program, config, work)
    try:
        desktop.start_x()
        desktop.start_session_bus()
        os.environ.update(desktop.env)  # for the accessibility client of this script
        desktop.start_accessibility_bus()
        desktop.start_speech()
        desktop.start_orca()
        found = scenario(desktop)
        spoken = desktop.spoken()
        print("Orca said:")
        print("\n".join(f"  {text}" for text in spoken))
        if output:
            (output / f"{stem}_speech.txt").write_text("\n".join(spoken) + "\n")
            shutil.copy(desktop.debug_file, output / f"{stem}.debug")
        print(f"PASS: {found}")
        return 0
    except (Failure, subprocess.TimeoutExpired) as failure:
        desktop.report_failure(failure, output, f"{stem}_failure")
        return 1
    finally:
        desktop.stop_all()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(play, "orca" if SAYS is SPOKEN["pt"] else "orca_english"))
