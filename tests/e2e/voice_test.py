#!/usr/bin/python3
"""What a German listener hears of the game and reads on a braille display, played by keys: Orca
in the German locale, Speech Dispatcher with espeak-ng's German voice, brltty's virtual display.
Its checks read what reached the voice (Speech Dispatcher's log after its symbol processing) and
the lines Orca showed on the display.

usage: voice_test.py PROGRAM"""
import os
import re
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "bench"))
from listening_desktop import Desktop, wait_for  # noqa: E402
import speech_player  # noqa: E402

# What a German voice says for punctuation that Orca passes on: none of it may come from the game.
PUNCTUATION_NAMES = ["Doppelpunkt", "Anführungszeichen", "Semikolon", "Schrägstrich", "Klammer"]
# Long enough for a busy machine, where Orca takes seconds over a burst of events.
PATIENCE = 20


def news(words):
    """A phrase that is these words and nothing else; Orca 43 ends a notification's with a
    full stop."""
    return "^" + re.escape(words) + r"\.?$"


# What a fill tells: how many cells it opened, the counter where it gave a "!" back, then the
# opened cells row by row, runs of neighbours that show the same told once.
RUN = r"(?:Spalte \d (?:leer|zeigt \d)|Spalten \d (?:und|bis) \d (?:leer|zeigen \d))"
FILL = r"^%d Felder geöffnet(?: und restliche Mienen \d+)?(?: Zeile \d(?: " + RUN + r")+)+\.?$"


def the_ear_reads(game, phrase, failures):
    """The ear's benchmark (bench/speech_player.py) plays from these phrases alone: what it reads
    of a cell's phrase or of a fill's list must be what the cells say through AT-SPI."""
    def says(c, r, value):
        shown = game.shown(c, r) or ""
        if isinstance(value, int):
            return shown == ("aufgedeckt %d" % value if value else "aufgedeckt")
        return shown.startswith({"covered": ("verdeckt", "mit Fragezeichen"),
                                 "marked": ("mit Ausrufezeichen",), "bomb": ("Bombe",)}[value])
    heard = speech_player.cell_speech(phrase)
    if heard:
        failures.check(says(*heard), "the ear's benchmark reads %r as %r, the cell says %r"
                       % (phrase, heard[2], game.shown(heard[0], heard[1])))
    reader = speech_player.Player(None, None)
    try:
        reader.opened(phrase)
    except speech_player.Confused as error:
        failures.check(False, "the ear's benchmark cannot read %r: %s" % (phrase, error))
    for (c, r), value in reader.known.items():
        if isinstance(value, int):
            failures.check(says(c, r, value), "the ear's benchmark reads (%d, %d) in %r as %r, "
                           "the cell says %r" % (c, r, phrase, value, game.shown(c, r)))


class Failures:
    def __init__(self):
        self.found = []

    def check(self, holds, what):
        if not holds:
            self.found.append(what)
            print("FAILED: " + what, file=sys.stderr)
        return holds


def gone_is_none(query):
    """An object can go while it is asked (a box that closes, a cell made anew): it is then
    none."""
    def asked(*args):
        try:
            return query(*args)
        except Exception as error:  # GLib.GError, which pyatspi raises, has no other base
            if "No such object" in str(error) or "defunct" in str(error).lower():
                return None
            raise
    return asked


class Listener:
    """The game under Orca, its keys sent as a player's and its state read through AT-SPI, as a
    screen reader reads it."""

    def __init__(self, desktop, program):
        self.desktop = desktop
        os.environ.update(DISPLAY=desktop.env["DISPLAY"],
                          DBUS_SESSION_BUS_ADDRESS=desktop.env["DBUS_SESSION_BUS_ADDRESS"])
        import pyatspi
        self.atspi = pyatspi
        self.game = desktop.program([program])
        self.app = wait_for(self._app, PATIENCE)
        if self.app is None:
            raise RuntimeError("the game does not show on the accessibility bus")

    def _app(self):
        desktop = self.atspi.Registry.getDesktop(0)
        for k in range(desktop.childCount):
            app = desktop.getChildAtIndex(k)
            if app is not None and app.name == "quarzfink":
                return app
        return None

    def _find(self, root, role):
        if root is None:
            return None
        if root.getRole() == role:
            return root
        for k in range(root.childCount):
            found = self._find(root.getChildAtIndex(k), role)
            if found is not None:
                return found
        return None

    def cell(self, i, j):
        table = self._find(self.app, self.atspi.ROLE_TABLE).queryTable()
        return table.getAccessibleAt(j - 1, i - 1)

    @gone_is_none
    def shown(self, i, j):
        """What the cell shows, as its name tells after its place."""
        return re.sub(r"^Feld \d\W+\d\W+", "", self.cell(i, j).name)

    @gone_is_none
    def cursor(self):
        for n in range(81):
            i, j = n % 9 + 1, n // 9 + 1
            if self.cell(i, j).getState().contains(self.atspi.STATE_FOCUSED):
                return i, j
        return None

    @gone_is_none
    def box(self):
        for k in range(self.app.childCount):
            top = self.app.getChildAtIndex(k)
            if top is not None and top.getRole() == self.atspi.ROLE_DIALOG:
                return top
        return None

    @gone_is_none
    def box_text(self):
        box = self.box()
        return box.description if box is not None else None

    def uncovered(self):
        return sum(1 for n in range(81)
                   if (self.shown(n % 9 + 1, n // 9 + 1) or "").startswith("aufgedeckt"))

    def key(self, name):
        return self.desktop.key(name)

    def heard(self, since, pattern, deadline=PATIENCE):
        """The first phrase the voice got after since that matches pattern, waiting for it."""
        def found():
            for when, spoken in self.desktop.voice():
                if when >= since and re.search(pattern, spoken):
                    return spoken
            return None
        return wait_for(found, deadline)

    def quiet(self, seconds=0.6, deadline=PATIENCE):
        """Waits until the voice has had nothing new for a while: Orca is through with the last
        key."""
        def settled():
            voice = self.desktop.voice()
            last = voice[-1][0] if voice else 0
            return time.time() - last > seconds
        return wait_for(settled, deadline, step=0.1)


def lose_with_an_open_field(game, failures, fills):
    """Uncovers cell after cell by keys until a box opens; deals again until a loss comes with at
    least 20 cells open. Returns the cell that lost; each fill on the way adds its size to fills."""
    def covered(i, j):
        return (game.shown(i, j) or "").startswith("verdeckt")

    for _ in range(30):
        at = None
        # Every cell is uncovered or left behind well within this many steps.
        for _ in range(400):
            if game.box() is not None:
                break
            at = wait_for(game.cursor, PATIENCE)
            if at is None:
                failures.check(False, "the cursor cell is not focused")
                return None
            if covered(*at):
                before = game.uncovered()
                sent = game.key("space")
                wait_for(lambda: game.box() is not None or not covered(*at), PATIENCE)
                opened = game.uncovered() - before
                if game.box() is None:
                    cell = game.heard(sent, r"^Feld %d\W+%d\W+aufgedeckt" % at)
                    if failures.check(cell, "the cell Space uncovered was not heard"):
                        the_ear_reads(game, cell, failures)
                if game.box() is None and opened > 1:
                    fill = game.heard(sent, FILL % opened)
                    if failures.check(fill, "the fill of %d cells was not heard as its list" % opened):
                        the_ear_reads(game, fill, failures)
                    else:
                        game.desktop.explain(sent)
                    fills.append(opened)
                continue
            # On to the next cell still covered, in reading order.
            i, j = at
            if any(covered(c, j) for c in range(i + 1, 10)):
                key, to = "shift+Right", lambda c: c[1] == j and c[0] > i
            elif j < 9:
                key, to = "Down", lambda c: c[1] == j + 1
            else:
                key, to = "ctrl+Home", lambda c: c == (1, 1)
            game.key(key)
            wait_for(lambda: game.cursor() is not None and to(game.cursor()), PATIENCE)
            if key == "Down":
                game.key("Home")
                wait_for(lambda: game.cursor() == (1, j + 1), PATIENCE)
        else:
            failures.check(False, "the game stopped answering the keys")
            return None
        # The box holds the keyboard: the cursor is where the last Space went.
        if game.uncovered() >= 20 and "vermient" in (game.box_text() or ""):
            return at
        game.quiet()
        game.key("Return")
        wait_for(lambda: game.box() is None, PATIENCE)
        game.quiet()
        game.key("F2")
        wait_for(lambda: game.uncovered() == 0, PATIENCE)
        game.key("ctrl+Home")
        wait_for(lambda: game.cursor() == (1, 1), PATIENCE)
    failures.check(False, "no loss with 20 cells open in 30 games")
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    failures = Failures()
    desktop = Desktop(braille=True)
    try:
        game = Listener(desktop, sys.argv[1])
        game.quiet()
        start = game.key("Tab")
        game.key("Tab")
        failures.check(game.heard(start, r"^Feld 1\W+1\b"), "the field's first cell was not heard")
        failures.check(game.heard(start, r"Pfeiltasten"), "the keys were not heard")
        game.quiet()
        keys = [spoken for when, spoken in desktop.voice() if when >= start and "Pfeiltasten" in spoken]
        failures.check(len(keys) == 1, "the keys were heard %d times" % len(keys))

        # The two marks, heard apart, each with the counter it leaves.
        marks = []
        for counter in ["restliche Mienen 9", "restliche Mienen 10", None]:
            sent = game.key("m")
            marks.append(game.heard(sent, r"^Feld 1\W+1\b"))
            if marks[-1]:
                the_ear_reads(game, marks[-1], failures)
            if counter and not failures.check(game.heard(sent, news(counter)),
                                              "%r was not heard after M" % counter):
                desktop.explain(sent)
            game.quiet()
        failures.check(all(marks), "a mark's cell was not heard: %s" % marks)
        failures.check(marks[0] != marks[1],
                       "the two marks sound the same: %r and %r" % (marks[0], marks[1]))

        # What the keys tell on asking, word for word, and the rules' box.
        for key, told in [("s", news("restliche Mienen 10 und vergangene Zeit 0")),
                          ("n", news("rechts und unten rechts und unten verdeckt")),
                          ("h", r"^Pfeiltasten gehen ein Feld weiter .* F1 zeigt die Spielregeln\.?$"),
                          ("F1", r"\bDialog Spielanleitung\b")]:
            sent = game.key(key)
            if not failures.check(game.heard(sent, told), "%s was not heard after %s" % (told, key)):
                desktop.explain(sent)
            game.quiet()
        wait_for(game.box, PATIENCE)
        game.key("Return")
        wait_for(lambda: game.box() is None, PATIENCE)
        game.quiet()

        # A new game after a loss with much of the field open renames most cells at once.
        fills = []
        lost_at = lose_with_an_open_field(game, failures, fills)
        failures.check(fills, "no Space opened an area on the way to a loss")
        if lost_at is not None:
            game.quiet()
            game.key("Return")
            failures.check(wait_for(lambda: game.box() is None and game.cursor() == lost_at,
                                    PATIENCE), "the keyboard did not come back to the field")
            # At once, as a player who knows the way does: Orca still has the box's closing to
            # take when the new game comes.
            sent = game.key("F2")
            if not failures.check(game.heard(sent, r"Neues Spiel"),
                                  "the new game after a loss was not heard"):
                desktop.explain(sent)
            # After the news's flash the braille line shows the cursor cell as it is now.
            flash = wait_for(lambda: [t for t, line in desktop.braille()
                                      if t >= sent and "Neues Spiel" in line], PATIENCE)
            shown = None
            if failures.check(flash, "the new game was not flashed on the braille line"):
                after = wait_for(lambda: [line for t, line in desktop.braille()
                                          if t > flash[0] + 4], PATIENCE)
                shown = after[-1] if after else None
            cell = r"Feld %d\W+%d\W+verdeckt" % lost_at
            failures.check(shown and re.search(cell, shown),
                           "the braille line after the flash is not the covered cursor cell "
                           "(%d, %d): %r" % (lost_at + (shown,)))

        heard = [spoken for _, spoken in desktop.voice()]
        for name in PUNCTUATION_NAMES:
            said = [line for line in heard if name in line]
            failures.check(not said, "punctuation read aloud as %s: %r" % (name, said[:3]))
    finally:
        desktop.end()
    if failures.found:
        print("%d of the checks failed" % len(failures.found), file=sys.stderr)
        return 1
    print("heard as a German listener hears it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
