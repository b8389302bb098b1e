"""A screen reader started now: finds the game on the accessibility bus and reads its field; with
--hears-tab, also hears the focus move to the control that holds it after Tab. Ends with status 1
and says what it missed."""

import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PATIENCE_MS = 20000


def game():
    desktop = Atspi.get_desktop(0)
    for k in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(k)
        if app is not None and app.get_name() == "quarzfink":
            return app
    return None


def table(app):
    pending = [app]
    while pending:
        node = pending.pop()
        if node.get_role() == Atspi.Role.TABLE:
            return node
        pending.extend(node.get_child_at_index(k) for k in range(node.get_child_count()))
    return None


def focused_name(app):
    pending = [app]
    while pending:
        node = pending.pop()
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node.get_name()
        pending.extend(node.get_child_at_index(k) for k in range(node.get_child_count()))
    return None


def wait_for(condition):
    loop = GLib.MainLoop()
    found = []

    def check():
        if condition():
            found.append(True)
            loop.quit()
            return False
        return True

    GLib.timeout_add(50, check)
    GLib.timeout_add(PATIENCE_MS, loop.quit)
    loop.run()
    return bool(found)


def main():
    Atspi.init()
    if not wait_for(lambda: game() is not None):
        print("the game is not on the accessibility bus", file=sys.stderr)
        return 1
    field = table(game())
    if field is None or field.get_n_rows() != 9 or field.get_n_columns() != 9:
        print("the game's field is not read as a table of 9 x 9", file=sys.stderr)
        return 1
    if "--hears-tab" not in sys.argv:
        return 0
    heard = []

    def focused(event):
        if event.detail1 == 1:
            heard.append(event.source.get_name())

    listener = Atspi.EventListener.new(focused)
    listener.register("object:state-changed:focused")
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quarzfink v1.0$",
                    "windowfocus", "--sync", "key", "Tab"], check=True)
    if not wait_for(lambda: heard and heard[-1] == focused_name(game())):
        print(f"Tab was not heard as the focus moving to {focused_name(game())!r}: {heard}",
              file=sys.stderr)
        return 1
    return 0


sys.exit(main())
