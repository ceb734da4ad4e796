#!/usr/bin/python3
"""Opens the program's lab ("O jogo é justo?", tarvelo --laboratorio) with
Debian's screen reader, Orca, listening, and reads it from the keyboard alone,
as a pupil who cannot see the screen would.

On the same X server, buses, silent speech and Orca as the game's Orca test,
it goes back from the first field to the pairs' table and reads a row and a
cell, then Tabs forward through the match's exact odds, the run's fields, a
simulation of a few matches with a fixed seed, its result, and a class tally
typed in with its verdict. Orca must say each table's caption, cells with
their row's first die and their column's heading, the exact odds against a
fair 50 % as `tarvelo --analise` gives them, "Simulação acabada." as the run
ends (the focus is elsewhere), the run's first-player wins and share as
`tarvelo --simular N --semente S` prints them, and the class's interval and
verdict as the Wilson interval of the typed tally gives them.

Usage: orca_lab_test.py PROGRAM CONFIG_DIR [OUTPUT_DIR]
"""

import json
import math
import re
import subprocess
import sys

from orca_test import SPEECH_WAIT, Failure, Player, main, poll

MATCHES, SEED = 100, 2026
# A class's pooled tally whose 95 % interval leaves 50 % out.
CLASS_MATCHES, CLASS_WINS = 6000, 2880
PAIRS = "Os 36 pares de faces dos dois dados e quem ganha com cada um"
ODDS = "Probabilidade de ganhar uma partida"
RUNNING_SHARE = "Frequência relativa das vitórias do 1º jogador ao longo da simulação"
CELL = re.compile(r"(?P<heading>[1-6]) column header (?P<cell>1º: 1 ficha|2º: 2 fichas)\.")
PERCENT = r"(\d+(?:\.\d+)?)%"


def cell_for(first, second):
    """The pair's cell by the game's rule: a difference of at most 2 gives
    the first player one chip, any other the second player two."""
    return "1º: 1 ficha" if abs(first - second) <= 2 else "2º: 2 fichas"


def percent(fraction):
    """Every percentage of the lab: two decimals."""
    return f"{fraction * 100:.2f}%"


def wilson(wins, matches, z=1.96):
    share = wins / matches
    centre = (share + z * z / (2 * matches)) / (1 + z * z / matches)
    half = z * math.sqrt(share * (1 - share) / matches + z * z / (4 * matches * matches)) / (1 + z * z / matches)
    return centre - half, centre + half


class Reader:
    """Presses keys as a listener does: one at a time, waiting for Orca to
    finish what each one brings before the next."""

    def __init__(self, desktop, player):
        self.desktop = desktop
        self.player = player

    def press(self, *keys):
        """What Orca says for the keys."""
        start = len(self.desktop.spoken())
        self.player.key(*keys)
        self.desktop.wait_caught_up()
        return self.desktop.spoken()[start:]

    def type(self, text):
        """Replaces the focused field's text."""
        self.press("ctrl+a")
        self.player.type(text)
        self.desktop.wait_caught_up()

    def move_to(self, key, what, found, presses=12):
        """Presses the key until Orca says what `found` accepts; returns all
        Orca said for that last press."""
        for _ in range(presses):
            said = self.press(key)
            if any(found(text) for text in said):
                return said
        raise Failure(f"{presses} presses of {key} and Orca never said {what}")

    def heard(self, what, found):
        return poll(SPEECH_WAIT, f"Orca to say {what}",
                    lambda: next((t for t in self.desktop.spoken() if found(t)), None))


def expect(said, what, found):
    """The utterance that `found` accepts among those said, or a failure."""
    for text in said:
        if found(text):
            return text
    raise Failure(f"Orca did not say {what}: {said}")


def read_pairs(reader):
    said = reader.move_to("shift+Tab", "the pairs' table", lambda t: t.startswith(PAIRS))
    expect(said, "its size", lambda t: t == "table with 6 rows 7 columns.")
    # A row is read cell by cell: the first die's face, then the six pairs.
    row = [text.rstrip(".") for text in reader.press("Down") if text.strip(" .")]
    if len(row) != 7 or not row[0].isdigit():
        raise Failure(f"the pairs' row read as {row}")
    first = int(row[0])
    if row[1:] != [cell_for(first, second) for second in range(1, 7)]:
        raise Failure(f"row {first} of the pairs read as {row[1:]}")
    # A cell alone is read with its column's heading, the second die.
    for _ in range(2):
        cell = CELL.fullmatch(expect(reader.press("Right"), "a cell with its heading", CELL.fullmatch))
        if cell["cell"] != cell_for(first, int(cell["heading"])):
            raise Failure(f"dice {first} and {cell['heading']} read as {cell['cell']}")
    return first


def read_odds(reader, analysis):
    reader.move_to("Tab", "the odds' table", lambda t: t.startswith(ODDS))
    rows = {}
    for key in ("Down", "Down", "Up", "Up"):
        row = [text.rstrip(".") for text in reader.press(key) if text.strip(" .")]
        rows[row[0]] = row[1:]
    expected = {
        "1º jogador": [analysis["player1_win"], percent(analysis["player1_win_probability"])],
        "2º jogador": [analysis["player2_win"], percent(analysis["player2_win_probability"])],
        "Num jogo justo, cada um": ["1/2", percent(0.5)],
    }
    if rows != expected:
        raise Failure(f"the odds read as {rows}, the analysis gives {expected}")
    gap = (analysis["player2_win_probability"] - 0.5) * 100
    line = f"O 2º jogador ganha mais vezes: {gap:.2f} pontos percentuais acima de 50%."
    reader.move_to("Tab", repr(line), lambda t: t.startswith(line))


def run_simulation(reader, desktop):
    reader.move_to("Tab", "the field of matches", lambda t: t == "Partidas a simular (de 1 a 1000000000): text.")
    reader.type(str(MATCHES))
    reader.move_to("Tab", "the seed's field", lambda t: t == "Semente: text.")
    reader.type(str(SEED))
    start = len(reader.desktop.spoken())
    reader.player.key("Return")
    # Said as news: the focus goes back to "Simular".
    poll(SPEECH_WAIT, "Orca to say the run ended",
         lambda: any("Simulação acabada." in t for t in reader.desktop.spoken()[start:]))
    reader.desktop.wait_caught_up()

    printed = subprocess.run([str(desktop.program), "--simular", str(MATCHES), "--semente", str(SEED)],
                             capture_output=True, text=True, check=True, env=desktop.env).stdout
    wins = re.search(r"Vitórias do 1º jogador:\s+(\d+) \(", printed).group(1)
    line = f"O 1º jogador ganhou {wins} de {MATCHES} partidas: {percent(int(wins) / MATCHES)}."
    said = reader.move_to("Tab", repr(line), lambda t: t.startswith(line))
    return expect(said, "the run", lambda t: t.startswith(line))


def read_class_tally(reader):
    reader.move_to("Tab", "the class's matches", lambda t: t.startswith("Partidas jogadas: text"))
    reader.type(str(CLASS_MATCHES))
    reader.move_to("Tab", "the class's wins", lambda t: t.startswith("Vitórias do 1º jogador:"))
    reader.type(str(CLASS_WINS))
    line = f"O 1º jogador ganhou {CLASS_WINS} de {CLASS_MATCHES} partidas: {percent(CLASS_WINS / CLASS_MATCHES)}."
    said = reader.move_to("Tab", repr(line), lambda t: t.startswith(line))
    verdict = expect(said, "the class's verdict", lambda t: t.startswith(line))
    low, high = (float(x) for x in re.search(rf"de {PERCENT} a {PERCENT}", verdict).groups())
    exact = wilson(CLASS_WINS, CLASS_MATCHES)
    if abs(low - exact[0] * 100) > 0.01 or abs(high - exact[1] * 100) > 0.01:
        raise Failure(f"the class's interval read as {low}–{high} %, Wilson's is {exact}")
    if "50% fica fora do intervalo: estas partidas mostram que o jogo não é justo." not in verdict:
        raise Failure(f"the class's verdict read as {verdict!r}")
    return verdict


def read_lab(desktop):
    program = desktop.program
    analysis = json.loads(subprocess.run([str(program), "--analise", "--formato", "json"],
                                         capture_output=True, text=True, check=True, env=desktop.env).stdout)
    player = Player(desktop, title=r"^O jogo é justo\?$")
    desktop.start_program("--laboratorio")
    window = player.new_window("the lab's window")
    player.focus(window)
    reader = Reader(desktop, player)
    # The lab opens on its first field.
    reader.heard("the field of matches", lambda t: t == "Partidas a simular (de 1 a 1000000000): text.")
    desktop.wait_caught_up()

    first = read_pairs(reader)
    read_odds(reader, analysis)
    run = run_simulation(reader, desktop)
    reader.move_to("Tab", "the running share's table", lambda t: t.startswith(RUNNING_SHARE))
    read_class_tally(reader)
    return f"the pairs' row {first}, the exact odds, {run.splitlines()[0]!r} and the class's verdict read"


if __name__ == "__main__":
    sys.exit(main(read_lab, "orca_lab"))
