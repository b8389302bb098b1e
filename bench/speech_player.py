#!/usr/bin/python3
"""A player who knows the field only from what the voice says: it plays whole games of the game by
keys on a German desktop under Orca, reading nothing but the text Speech Dispatcher gives
espeak-ng's German voice. Between games the same desktop runs a plain Qt window of 9 x 9 push
buttons, whose arrow keys move the focus, alone and in a frame, and each gets the same sweep of
arrow keys: the programs' times from a key to its first phrase at the voice are compared.

usage: speech_player.py GAME GRID [ROUNDS] [GAMES_PER_ROUND]
prints games won, lost and abandoned, keys per won game, words per arrow onto a covered cell, the
delay from closing a box to the cursor cell's speech and the arrow delay of both programs."""
import collections
import math
import os
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from listening_desktop import Desktop  # noqa: E402

QUIET = 0.25  # seconds without speech after which a key is taken to have said all it says
PATIENCE = 5.0  # seconds a key may take to be spoken at all
WIN = "Glückwunsch"
LOSS = "vermient"
SIZE = 9
BOMBS = 10
# The sweep: every arrow lands on a covered cell of a new game, and on a button of the grid.
SWEEP = ["Right"] * 8 + ["Down"] + ["Left"] * 8 + ["Down"] + ["Right"] * 8 + ["Up", "Up"]
PLACES = {"oben links": (-1, -1), "oben": (0, -1), "oben rechts": (1, -1), "rechts": (1, 0),
          "unten rechts": (1, 1), "unten": (0, 1), "unten links": (-1, 1), "links": (-1, 0)}
ARROWS = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, -1), "Down": (0, 1)}
# What Orca echoes of the keys themselves, which tells nothing about the field.
ECHO = {"tab", "leerzeichen", "m", "n", "s", "h", "umschalt links", "enter", "f2",
        "steuerung links"}
PLACE = "|".join(sorted(PLACES, key=len, reverse=True))
# N's groups: "oben und rechts verdeckt unten eine 1 links leer".
GROUP = re.compile(r"((?:%s)(?: und (?:%s))*) (verdeckt|mit Ausrufezeichen markiert|"
                   r"mit Fragezeichen markiert|eine (\d)|leer|Bombe)" % (PLACE, PLACE))
# A fill's rows: "Zeile 3 Spalten 1 bis 4 leer Spalte 5 zeigt 1".
ROW = re.compile(r"Zeile (\d) (.*?)(?= Zeile \d|\.?$)")
RUN = re.compile(r"Spalte (\d) (?:leer|zeigt (\d))|Spalten (\d) (?:und|bis) (\d) "
                 r"(?:leer|zeigen (\d))")


def waiting(said, awaited):
    """Whether a phrase that awaited picks is yet to come."""
    return awaited is not None and not any(awaited(phrase) for _, phrase in said)


class Session:
    """The desktop, and each key's phrases at the voice."""

    def __init__(self):
        self.desktop = Desktop()
        self.heard = len(self.desktop.voice())

    def new_speech(self):
        """The phrases the voice got since the last call, each with the time it got it."""
        voice = self.desktop.voice()
        fresh = [(when, spoken.strip()) for when, spoken in voice[self.heard:]]
        self.heard = len(voice)
        return fresh

    def key(self, name, awaited=None):
        """Sends a key; returns the time it was sent and the phrases said after it, up to a
        phrase that awaited picks, where given."""
        self.new_speech()
        sent = self.desktop.key(name)
        said = []
        last = time.time()
        while True:
            time.sleep(0.01)
            now = time.time()
            fresh = [(t, s) for t, s in self.new_speech() if s.lower().strip() not in ECHO and s]
            if fresh:
                said += fresh
                last = now
            elif now - last > (QUIET if said and not waiting(said, awaited) else PATIENCE):
                return sent, said

    def program(self, argv):
        proc = self.desktop.program(argv)
        # The window is spoken once it is active; what it says then is not the player's, and the
        # next key's reading of the voice starts after it.
        time.sleep(2)
        return proc

    def close(self, proc):
        self.desktop.close(proc)

    def end(self):
        self.desktop.end()


def around(c, r):
    for dc, dr in PLACES.values():
        if 1 <= c + dc <= SIZE and 1 <= r + dr <= SIZE:
            yield c + dc, r + dr


def cell_speech(phrase):
    """(column, row, what it shows) of a cell's phrase, or None."""
    # Orca 43 calls a button "Druckknopf", Orca 48 "Knopf".
    m = re.match(r"^Feld (\d) (\d) (.*?)(?: (?:Druck)?[Kk]nopf)?\.?$", phrase)
    if not m:
        return None
    shows = m.group(3)
    if shows.startswith("aufgedeckt"):
        count = shows.partition(" ")[2]
        value = int(count) if count.isdigit() else 0
    elif shows.startswith("verdeckt") or shows.startswith("mit Fragezeichen"):
        value = "covered"
    elif shows.startswith("mit Ausrufezeichen"):
        value = "marked"
    else:
        value = "bomb"
    return int(m.group(1)), int(m.group(2)), value


class Confused(Exception):
    """What was spoken does not fit what the player knows: the game is abandoned."""


class Player:
    """Plays one game from what it hears: a cell's state when the cursor lands on it, N's
    neighbours, and the news after Space. It uncovers what is certainly safe, marks what is
    certainly a bomb and otherwise takes the least likely bomb."""

    def __init__(self, keys, cursor):
        self.press = keys
        self.cursor = cursor
        # 'covered', 'marked', a count, or 'open?' (uncovered by a fill, its count not yet heard)
        self.known = {(c, r): "covered" for c in range(1, SIZE + 1) for r in range(1, SIZE + 1)}
        self.keys = 0
        self.kinds = collections.Counter()
        self.outcome = None
        self.covered_words = []

    def key(self, name):
        self.keys += 1
        self.kinds[{"space": "Space", "m": "M", "n": "N"}.get(name, "moves")] += 1
        if self.keys > 400:
            raise Confused("no end after 400 keys")
        sent, said = self.press(name)
        if not said:
            raise Confused("nothing said after " + name)
        phrases = [s for _, s in said]
        text = " ".join(phrases)
        before = self.cursor
        if WIN in text:
            self.outcome = "won"
        elif LOSS in text:
            self.outcome = "lost"
        for phrase in phrases:
            self.opened(phrase)
            heard = cell_speech(phrase)
            if heard:
                c, r, value = heard
                self.cursor = (c, r)
                self.learn((c, r), value)
                if name in ARROWS and value == "covered":
                    self.covered_words.append(len(text.split()))
        if name.startswith("shift+"):
            self.jumped(before, ARROWS[name[len("shift+"):]])
        return phrases

    def jumped(self, start, step):
        """A jump passes over cells that are no longer covered: what a fill opened unheard."""
        c, r = start[0] + step[0], start[1] + step[1]
        while (c, r) in self.known and (c, r) != self.cursor:
            if self.known[(c, r)] == "covered":
                self.known[(c, r)] = "open?"
            c, r = c + step[0], r + step[1]

    def learn(self, cell, value):
        if value == "bomb":
            return
        if isinstance(value, int) or value == "marked" or self.known[cell] != "open?":
            self.known[cell] = value

    def opened(self, phrase):
        """The rows of what a fill opened: "Zeile 3 Spalten 1 bis 4 leer Spalte 5 zeigt 1"."""
        for row, runs in ROW.findall(phrase):
            read = 0
            for m in RUN.finditer(runs):
                read += len(m.group(0)) + 1
                if m.group(1):
                    first = last = int(m.group(1))
                    count = m.group(2)
                else:
                    first, last, count = int(m.group(3)), int(m.group(4)), m.group(5)
                for column in range(first, last + 1):
                    self.learn((column, int(row)), int(count or 0))
            if read != len(runs) + 1:
                raise Confused("a row that cannot be read: " + runs)

    def neighbours(self):
        for phrase in self.key("n"):
            for places, shows, count in GROUP.findall(phrase):
                for name in places.split(" und "):
                    dc, dr = PLACES[name]
                    cell = (self.cursor[0] + dc, self.cursor[1] + dr)
                    if shows == "leer":
                        self.learn(cell, 0)
                    elif count:
                        self.learn(cell, int(count))
                    elif shows == "mit Ausrufezeichen markiert":
                        self.learn(cell, "marked")
                    elif shows != "Bombe" and self.known[cell] == "open?":
                        raise Confused("a cell opened by a fill is still covered")

    # Moving: the keys' effect on the cursor, as far as the player knows the field.
    def lands(self, at, key):
        c, r = at
        if key in ARROWS:
            dc, dr = ARROWS[key]
            return (c + dc, r + dr) if 1 <= c + dc <= SIZE and 1 <= r + dr <= SIZE else None
        if key == "Home":
            return (1, r)
        if key == "End":
            return (SIZE, r)
        dc, dr = ARROWS[key.split("+")[1]]
        c, r = c + dc, r + dr
        while 1 <= c <= SIZE and 1 <= r <= SIZE:
            if self.known[(c, r)] == "covered":
                return (c, r)
            c, r = c + dc, r + dr
        return None

    def route(self, goal):
        """The fewest keys from the cursor to goal."""
        keys = list(ARROWS) + ["Home", "End"] + ["shift+" + k for k in ARROWS]
        paths = {self.cursor: []}
        frontier = [self.cursor]
        while goal not in paths:
            ahead = []
            for at in frontier:
                for key in keys:
                    to = self.lands(at, key)
                    if to and to not in paths:
                        paths[to] = paths[at] + [key]
                        ahead.append(to)
            frontier = ahead
        return paths[goal]

    def go(self, goal):
        for _ in range(2 * SIZE * SIZE):
            if self.cursor == goal:
                return
            # One key at a time: a jump over cells not known to be open may land short.
            self.key(self.route(goal)[0])
        raise Confused("the keys do not take the cursor to %s" % (goal,))

    # Knowing: what the counts say about the covered cells.
    def probabilities(self):
        """The chance of a bomb under each covered cell, over every arrangement that fits the
        counts heard, each weighted by the ways of placing the rest among the unseen cells."""
        covered = [cell for cell, v in self.known.items() if v == "covered"]
        marked = sum(1 for v in self.known.values() if v == "marked")
        rules = []
        for cell, v in self.known.items():
            if isinstance(v, int):
                near = [n for n in around(*cell) if self.known[n] in ("covered", "marked")]
                bombs = v - sum(1 for n in near if self.known[n] == "marked")
                unknown = [n for n in near if self.known[n] == "covered"]
                if unknown or bombs:
                    rules.append((unknown, bombs))
        edge = sorted({n for unknown, _ in rules for n in unknown})
        inland = [c for c in covered if c not in set(edge)]
        left = BOMBS - marked
        # Cells in the order the rules meet them, so that each rule is checked as soon as possible.
        order = []
        for unknown, _ in rules:
            order += [n for n in unknown if n not in order]
        index = {cell: k for k, cell in enumerate(order)}
        closes = {}
        for unknown, bombs in rules:
            closes.setdefault(max(index[n] for n in unknown) if unknown else -1, []).append(
                (unknown, bombs))
        if any(bombs != 0 for _, bombs in closes.get(-1, [])):
            raise Confused("a count does not fit the marks")
        weight_of = {}
        hits = {cell: 0.0 for cell in order}
        total = [0.0, 0.0]  # all weight, weight of bombs inland
        chosen = {}

        def place(k, bombs):
            if bombs > left:
                return
            if k == len(order):
                rest = left - bombs
                if rest > len(inland):
                    return
                w = weight_of.setdefault(rest, math.comb(len(inland), rest))
                total[0] += w
                total[1] += w * rest
                for cell, bomb in chosen.items():
                    if bomb:
                        hits[cell] += w
                return
            for bomb in (0, 1):
                chosen[order[k]] = bomb
                if all(sum(chosen[n] for n in unknown) == need for unknown, need in closes.get(k, [])):
                    place(k + 1, bombs + bomb)
            del chosen[order[k]]

        place(0, 0)
        if total[0] == 0:
            raise Confused("no arrangement of bombs fits what was heard")
        chance = {cell: hits[cell] / total[0] for cell in order}
        for cell in inland:
            chance[cell] = total[1] / total[0] / len(inland)
        return chance

    def distance(self, goal):
        return len(self.route(goal))

    def explore(self):
        """Hears the counts of the cells a fill opened, where N tells the most for the fewest
        keys: moving onto a cell tells its own count, N its neighbours'."""
        while True:
            unheard = {cell for cell, v in self.known.items() if v == "open?"}
            if not unheard:
                return
            best, score = None, 0
            for cell in self.known:
                told = len(unheard & set(around(*cell))) + (cell in unheard)
                if told:
                    value = told / (self.distance(cell) + 1)
                    if value > score:
                        best, score = cell, value
            self.go(best)
            if self.known[self.cursor] == "open?" or unheard & set(around(*self.cursor)):
                self.neighbours()

    def play(self):
        while self.outcome is None:
            self.explore()
            chance = self.probabilities()

            def fills(cell):
                # Every cell around is certainly safe: it is empty, and Space opens more than it.
                return chance[cell] == 0.0 and all(
                    chance.get(n, 0.0) == 0.0 and self.known[n] != "marked" for n in around(*cell))

            sure = [c for c, p in chance.items() if p in (0.0, 1.0)]
            if sure:
                goal = min(sure, key=lambda c: self.distance(c) - 3 * fills(c))
            else:
                least = min(chance.values())
                goal = min((c for c, p in chance.items() if p == least), key=self.distance)
            self.go(goal)
            if chance[goal] == 1.0:
                self.key("m")
                if self.outcome is None and self.known[goal] != "marked":
                    raise Confused("M did not mark")
            else:
                self.key("space")
        return self.outcome


def sweep(session):
    """Arrow keys over a field just dealt or over the grid: each key's delay to its first phrase
    and, for the game, the words each spoke."""
    delays, words = [], []
    for key in SWEEP:
        sent, said = session.key(key)
        if said:
            delays.append((said[0][0] - sent) * 1000)
            words.append(len(" ".join(s for _, s in said).split()))
    return delays, words


def median(values):
    return statistics.median(values) if values else float("nan")


def heard_cell(said):
    """Where the last cell spoken is, if one was."""
    cells = [cell_speech(phrase) for _, phrase in said if cell_speech(phrase)]
    return cells[-1][:2] if cells else None


def main():
    game, grid = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 4
    games = int(sys.argv[4]) if len(sys.argv) > 4 else 4
    session = Session()
    outcomes, won_keys, won_kinds, covered_words, box_delays = [], [], [], [], []
    game_delays, grid_delays, framed_delays = [], [], []
    try:
        for _ in range(rounds):
            proc = session.program([grid])
            grid_delays += sweep(session)[0]
            session.close(proc)
            proc = session.program([grid, "framed"])
            framed_delays += sweep(session)[0]
            session.close(proc)

            proc = session.program([game])
            session.key("Tab")
            session.key("Tab")
            delays, words = sweep(session)
            game_delays += delays
            covered_words += words
            cursor = heard_cell(session.key("Home")[1])
            for _ in range(games):
                player = Player(session.key, cursor)
                try:
                    outcome = player.play()
                except Confused as why:
                    print("abandoned:", why, file=sys.stderr)
                    outcome = "abandoned"
                outcomes.append(outcome)
                print("game %d: %s after %d keys (%s)" % (
                    len(outcomes), outcome, player.keys,
                    ", ".join("%s %d" % kind for kind in sorted(player.kinds.items()))),
                      file=sys.stderr)
                covered_words += player.covered_words
                cursor = player.cursor
                if outcome == "won":
                    won_keys.append(player.keys)
                    won_kinds.append(player.kinds)
                if outcome != "abandoned":
                    # A window that comes back speaks itself, then the field, then the cell.
                    sent, said = session.key("Return", cell_speech)
                    cells = [when for when, phrase in said if cell_speech(phrase)]
                    if cells:
                        box_delays.append((cells[0] - sent) * 1000)
                    cursor = heard_cell(said) or cursor
                session.key("F2")
            session.close(proc)
    finally:
        session.end()
    print("games: %d won, %d lost, %d abandoned" % (
        outcomes.count("won"), outcomes.count("lost"), outcomes.count("abandoned")))
    print("keys per won game: median %s (%s); of them, medians: %s" % (
        median(won_keys), " ".join(map(str, won_keys)), ", ".join(
            "%s %s" % (kind, median([k[kind] for k in won_kinds]))
            for kind in ("moves", "Space", "M", "N"))))
    print("words per arrow onto a covered cell: median %s, most %s" % (
        median(covered_words), max(covered_words, default=0)))
    print("box closed to the cursor cell heard: median %.0f ms (n=%d)" % (
        median(box_delays), len(box_delays)))
    print("arrow to speech, medians: game %.0f ms (n=%d), plain grid %.0f ms (n=%d): ratio %.2f" % (
        median(game_delays), len(game_delays), median(grid_delays), len(grid_delays),
        median(game_delays) / median(grid_delays)))
    print("  the plain grid in a frame, as the game is: %.0f ms (n=%d): ratio %.2f" % (
        median(framed_delays), len(framed_delays), median(game_delays) / median(framed_delays)))


if __name__ == "__main__":
    main()
