#!/usr/bin/python3
"""A player who knows the field only from what Orca says: it plays whole games of the game by keys
under a private X server and Orca, reading nothing but the SPEECH OUTPUT lines of Orca's debug log.
Between games the same session runs a plain Qt window of 9 x 9 push buttons, whose arrow keys
move the focus, alone and in a frame, and each gets the same sweep of arrow keys: the programs'
times from a key to its first speech are compared.

usage: speech_player.py GAME GRID [ROUNDS] [GAMES_PER_ROUND]
prints games won, lost and abandoned, keys per won game, words per arrow onto a covered cell, the
delay from closing a box to the cursor cell's speech and the arrow delay of both programs."""
import collections
import datetime
import math
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ORCA_LOGGED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca-logged")
QUIET = 0.25  # seconds without speech after which a key is taken to have said all it says
PATIENCE = 5.0  # seconds a key may take to be spoken at all
WIN = "Glückwunsch"
LOSS = "vermient"
SIZE = 9
BOMBS = 10
# The sweep: every arrow lands on a covered cell of a new game, and on a button of the grid.
SWEEP = ["Right"] * 8 + ["Down"] + ["Left"] * 8 + ["Down"] + ["Right"] * 8 + ["Up", "Up"]
DIRECTIONS = {"oben links": (-1, -1), "oben": (0, -1), "oben rechts": (1, -1), "rechts": (1, 0),
              "unten rechts": (1, 1), "unten": (0, 1), "unten links": (-1, 1), "links": (-1, 0)}
ARROWS = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, -1), "Down": (0, 1)}
# What Orca echoes of the keys themselves, which tells nothing about the field.
ECHO = {"tab", "space", "m", "n", "s", "h", "left shift", "return", "enter", "f2", "control"}


def today(clock):
    """A time of day as Orca logs it ("10:47:34.076595"), in seconds since the epoch."""
    midnight = datetime.datetime.combine(datetime.date.today(), datetime.time())
    hours, minutes, seconds = clock.split(":")
    return midnight.timestamp() + int(hours) * 3600 + int(minutes) * 60 + float(seconds)


def wait_for(what, deadline, step=0.02):
    end = time.monotonic() + deadline
    while not what():
        if time.monotonic() > end:
            return False
        time.sleep(step)
    return True


class Session:
    """Xvfb, a session bus, the accessibility bus, a window manager and Orca, each ended with it."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="speech-player.")
        self.procs = []
        self.env = dict(os.environ)
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten",
                    "tcp", "-noreset"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as display:
            self.env["DISPLAY"] = ":" + display.readline().strip()
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], capture_output=True, text=True, check=True)
        address, pid = bus.stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.bus_pid = int(pid)
        self.start(["openbox"])
        self.speech_server()
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        if not wait_for(lambda: "unix" in self.x(["xprop", "-root", "AT_SPI_BUS"]), 10):
            raise SystemExit("speech-player: the accessibility bus did not start")
        self.log = os.path.join(self.dir, "orca.log")
        os.makedirs(os.path.join(self.dir, "prefs"))
        self.start([ORCA_LOGGED, "--user-prefs", os.path.join(self.dir, "prefs"), "--debug-file",
                    self.log])
        if not wait_for(lambda: "Screen reader on" in self.read_all(), 30):
            raise SystemExit("speech-player: Orca did not start")
        self.offset = os.path.getsize(self.log)

    def speech_server(self):
        """Speech Dispatcher, as a desktop runs it for Orca, speaking into a null sound device:
        without one Orca tries to start it on every return to a window and waits for it."""
        run = os.path.join(self.dir, "run")
        conf = os.path.join(self.dir, "speechd")
        os.makedirs(run, mode=0o700)
        os.makedirs(conf)
        with open(os.path.join(conf, "speechd.conf"), "w") as config:
            config.write('AudioOutputMethod "alsa"\nAddModule "dummy" "sd_dummy" ""\n'
                         'DefaultModule dummy\nLogDir "%s"\n' % run)
        with open(os.path.join(self.dir, "asound.conf"), "w") as sound:
            sound.write("pcm.!default { type null }\n")
        self.env["XDG_RUNTIME_DIR"] = run
        self.env["ALSA_CONFIG_PATH"] = os.path.join(self.dir, "asound.conf")
        self.start(["speech-dispatcher", "-s", "-t", "0", "-C", conf])
        socket = os.path.join(run, "speech-dispatcher", "speechd.sock")
        if not wait_for(lambda: os.path.exists(socket), 10):
            raise SystemExit("speech-player: Speech Dispatcher did not start")

    def start(self, argv, env=None, **kwargs):
        proc = subprocess.Popen(argv, env=env or self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, **kwargs)
        self.procs.append(proc)
        return proc

    def x(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True).stdout

    def read_all(self):
        try:
            with open(self.log, errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def new_speech(self):
        """The phrases Orca has spoken since the last call, each with the time it logged it."""
        with open(self.log, "rb") as log:
            log.seek(self.offset)
            data = log.read()
        end = data.rfind(b"\n") + 1
        self.offset += end
        said = []
        for when, text in re.findall(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'\s*(?:\{.*)?$",
                                     data[:end].decode(errors="replace"), re.M):
            said.append((today(when), text.strip()))
        return said

    def key(self, name):
        """Sends a key; returns the time it was sent and the phrases said after it."""
        self.new_speech()
        sent = time.time()
        self.x(["xdotool", "key", name])
        said = []
        last = time.time()
        while True:
            time.sleep(0.01)
            now = time.time()
            fresh = [(t, s) for t, s in self.new_speech() if s.lower() not in ECHO and s]
            if fresh:
                said += fresh
                last = now
            elif now - last > (QUIET if said else PATIENCE):
                return sent, said

    def program(self, argv):
        proc = self.start(argv, env=dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        window = []

        def shown():
            window[:] = self.x(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)]).split()
            return bool(window)

        if not wait_for(shown, 15):
            raise SystemExit("speech-player: no window from " + " ".join(argv))
        self.x(["xdotool", "windowactivate", "--sync", window[0]])
        # The window is spoken once it is active; what it says then is not the player's, and the
        # next key's reading of the log starts after it.
        time.sleep(2)
        return proc

    def close(self, proc):
        proc.terminate()
        proc.wait(10)

    def end(self):
        for proc in reversed(self.procs):
            proc.terminate()
        for proc in self.procs:
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
        os.kill(self.bus_pid, signal.SIGTERM)
        shutil.rmtree(self.dir, ignore_errors=True)


def around(c, r):
    for dc, dr in DIRECTIONS.values():
        if 1 <= c + dc <= SIZE and 1 <= r + dr <= SIZE:
            yield c + dc, r + dr


def cell_speech(phrase):
    """(column, row, what it shows) of a cell's phrase, or None."""
    m = re.match(r"^Feld (\d), (\d): (.*?)(?: push button)?\.?$", phrase)
    if not m:
        return None
    shows = m.group(3)
    if shows.startswith("aufgedeckt"):
        count = shows.partition(", ")[2]
        value = int(count) if count.isdigit() else 0
    elif shows.startswith("verdeckt") or shows.startswith("markiert ?"):
        value = "covered"
    elif shows.startswith("markiert !"):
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
        """The rows of what a fill opened: "Zeile 3: 1 bis 4 leer, 5: 1"."""
        for row, runs in re.findall(r"Zeile (\d): ([^.]*)", phrase):
            for run in runs.split(", "):
                m = re.match(r"^(\d)(?: bis (\d))?(?: leer|: (\d))$", run)
                if not m:
                    raise Confused("a row that cannot be read: " + run)
                first, last = int(m.group(1)), int(m.group(2) or m.group(1))
                for column in range(first, last + 1):
                    self.learn((column, int(row)), int(m.group(3) or 0))

    def neighbours(self):
        for phrase in self.key("n"):
            for group in phrase.rstrip(".").split(". "):
                shows, _, where = group.partition(": ")
                for name in where.split(", "):
                    if name not in DIRECTIONS:
                        continue
                    dc, dr = DIRECTIONS[name]
                    cell = (self.cursor[0] + dc, self.cursor[1] + dr)
                    if shows == "leer":
                        self.learn(cell, 0)
                    elif shows.isdigit():
                        self.learn(cell, int(shows))
                    elif shows == "markiert !":
                        self.learn(cell, "marked")
                    elif shows.startswith("verdeckt") or shows.startswith("markiert"):
                        if self.known[cell] == "open?":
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
                    sent, said = session.key("Return")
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
