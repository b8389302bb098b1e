"""A German desktop for a listener, private to one run: Xvfb, a session bus, openbox, the
accessibility bus, Speech Dispatcher with espeak-ng's German voice speaking into a null sound
device, optionally brltty's virtual 40-cell braille display, and the release's Orca in the German
locale, which is built into a folder of the run's own so that no machine's settings change.

What a listener hears is not what Orca logs but what Speech Dispatcher gives the voice after its
symbol processing: `voice()` reads that from Speech Dispatcher's log. `braille()` reads the lines
Orca shows on the display, `speech()` what Orca logged it spoke. Every wait has a deadline; every
process started ends with `end()`."""
import datetime
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

ORCA_LOGGED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca-logged")
GERMAN = {"LANG": "de_DE.UTF-8", "LANGUAGE": "de", "LC_ALL": "de_DE.UTF-8"}
# Orca's values of verbalizePunctuationStyle.
PUNCTUATION = {"all": 0, "most": 1, "some": 2, "none": 3}


def wait_for(what, deadline, step=0.02):
    """Polls what until it gives a true value, which it returns; None after deadline seconds."""
    end = time.monotonic() + deadline
    while True:
        value = what()
        if value or time.monotonic() > end:
            return value or None
        time.sleep(step)


def today(clock):
    """A time of day ("10:47:34.076595") in seconds since the epoch."""
    midnight = datetime.datetime.combine(datetime.date.today(), datetime.time())
    hours, minutes, seconds = clock.split(":")
    return midnight.timestamp() + int(hours) * 3600 + int(minutes) * 60 + float(seconds)


# BORROWED(speechd-log): a message of Speech Dispatcher's log, up to the next: its time of day, its microseconds, its
# text. It logs each phrase as it passes each of its dictionaries (the symbols' turns punctuation
# into words), then as the last of them left it, just before it becomes the voice's SSML: that is
# what the voice says, on 0.11 and 0.12 alike.
VOICE_MESSAGE = re.compile(r"^\[\w{3} \w{3} +\d+ (\d\d:\d\d:\d\d) \d{4} : (\d+)\] (.*?)(?=\n\[|\Z)",
                           re.M | re.S)
VOICE_PHRASE = re.compile(r"speechd: +unescaped ssml '(.*?)' to '<speak>", re.S)
# BORROWED(orca-log): Orca's debug log, a line for each phrase it speaks and braille line it shows.
ORCA_LINE = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - (SPEECH OUTPUT|BRAILLE LINE): +'(.*?)'\s*(?:\{.*)?$",
                       re.M)


class Desktop:
    def __init__(self, braille=False, punctuation="most"):
        self.dir = tempfile.mkdtemp(prefix="listening-desktop.")
        self.procs = []
        self.bus_pid = None
        self._logs = {}
        self._voice_clock = 0
        try:
            self._start(braille, punctuation)
        except BaseException:
            self.end()
            raise

    def _start(self, braille, punctuation):
        self.env = dict(os.environ, **GERMAN)
        self.env.pop("QT_QPA_PLATFORM", None)
        locales = os.path.join(self.dir, "locale")
        os.makedirs(locales)
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                        os.path.join(locales, "de_DE.UTF-8")], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env["LOCPATH"] = locales

        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp", "-noreset"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], capture_output=True, text=True, check=True,
                             env=self.env)
        address, pid = bus.stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.bus_pid = int(pid)
        self.start(["openbox"])
        self._speech_dispatcher()
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        if not wait_for(lambda: "unix" in self.x(["xprop", "-root", "AT_SPI_BUS"]), 20):
            raise RuntimeError("the accessibility bus did not start")
        if braille:
            self._braille(number)

        prefs = os.path.join(self.dir, "orca")
        os.makedirs(prefs)
        if punctuation != "most":
            with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
                json.dump({"general": {}, "pronunciations": {}, "keybindings": {},
                           "profiles": {"default": {
                               "profile": ["Default", "default"],
                               "verbalizePunctuationStyle": PUNCTUATION[punctuation]}}},
                          settings)
        self.orca_log = os.path.join(self.dir, "orca.log")
        self.start([ORCA_LOGGED, "--user-prefs", prefs, "--debug-file", self.orca_log])
        # Orca is ready once it has said so: "Bildschirmleser an".
        if not wait_for(lambda: self.speech(), 60):
            raise RuntimeError("Orca did not start")

    def _speech_dispatcher(self):
        """Speech Dispatcher as a desktop runs it for Orca, with the system's dictionaries and
        modules, logging at level 5 the text each phrase reaches the voice as."""
        run = os.path.join(self.dir, "run")
        conf = os.path.join(self.dir, "speechd")
        os.makedirs(run, mode=0o700)
        shutil.copytree("/etc/speech-dispatcher", conf)
        path = os.path.join(conf, "speechd.conf")
        with open(path) as config:
            kept = [line for line in config if not re.match(
                r"\s*(LogLevel|LogDir|AudioOutputMethod|DefaultModule)\b", line)]
        kept.append('AudioOutputMethod "alsa"\nLogLevel 5\nLogDir "%s"\nDefaultModule espeak-ng\n'
                    % run)
        with open(path, "w") as config:
            config.writelines(kept)
        sound = os.path.join(self.dir, "asound.conf")
        with open(sound, "w") as null:
            null.write("pcm.!default { type null }\n")
        self.env.update(XDG_RUNTIME_DIR=run, ALSA_CONFIG_PATH=sound)
        self.voice_log = os.path.join(run, "speech-dispatcher.log")
        self.start(["speech-dispatcher", "-s", "-t", "0", "-C", conf])
        socket = os.path.join(run, "speech-dispatcher", "speechd.sock")
        if not wait_for(lambda: os.path.exists(socket), 20):
            raise RuntimeError("Speech Dispatcher did not start")

    def _braille(self, display):
        """brltty's X display driver: a 40-cell line drawn on the Xvfb, which Orca reaches
        through BrlAPI on a host number of this run's own."""
        host = ":%d" % (100 + int(display))
        self.start(["brltty", "-n", "-e", "-q", "-b", "xw", "-x", "no", "-s", "no",
                    "-f", "/dev/null", "-A", "host=%s,auth=none" % host])
        self.env["BRLAPI_HOST"] = host
        self.env["BRLAPI_AUTH"] = "none"

    def start(self, argv, env=None, **kwargs):
        proc = subprocess.Popen(argv, env=env or self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, **kwargs)
        self.procs.append(proc)
        return proc

    def x(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True).stdout

    def program(self, argv, deadline=30):
        """Starts a program in the desktop, a screen reader's client; returns it once its window
        is shown and active."""
        proc = self.start(argv, env=dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        window = wait_for(lambda: self.x(["xdotool", "search", "--onlyvisible", "--pid",
                                          str(proc.pid)]).split(), deadline)
        if not window:
            raise RuntimeError("no window from " + " ".join(argv))
        self.x(["xdotool", "windowactivate", "--sync", window[0]])
        return proc

    def close(self, proc):
        proc.terminate()
        proc.wait(10)

    def key(self, name):
        """Sends a key (an xdotool key name, such as Tab, space, shift+Right) to the window that
        has the keyboard; returns the time it went."""
        sent = time.time()
        self.x(["xdotool", "key", name])
        return sent

    def _entries(self, path, pattern, entry):
        """The entries of a log that grows while it is read, parsed once each: a log line's
        continuation may still be on its way, so the text after the last line start waits."""
        offset, entries = self._logs.setdefault(path, (0, []))
        try:
            with open(path, "rb") as log:
                log.seek(offset)
                data = log.read()
        except FileNotFoundError:
            return entries
        end = data.rfind(b"\n[" if path == self.voice_log else b"\n") + 1
        if end > 0:
            text = data[:end].decode(errors="replace")
            found = (entry(*match) for match in pattern.findall(text))
            entries.extend(item for item in found if item is not None)
            self._logs[path] = (offset + end, entries)
        return entries

    def voice(self):
        """Every phrase the voice was given, in order: (time, what the voice got)."""
        def phrase(clock, micro, text):
            # Speech Dispatcher takes a message's seconds from time() and its microseconds from
            # gettimeofday(); time() may lag a tick behind, so a message written as a second
            # begins can carry the second before. Its messages come in order: one stamped earlier
            # than the one before it came a second later than stamped.
            when = today(clock) + int(micro) / 1e6
            if when < self._voice_clock - 0.5:
                when += 1
            self._voice_clock = max(self._voice_clock, when)
            found = VOICE_PHRASE.match(text)
            return (when, found.group(1)) if found else None
        return self._entries(self.voice_log, VOICE_MESSAGE, phrase)

    def _orca(self):
        return self._entries(self.orca_log, ORCA_LINE,
                             lambda clock, what, text: (today(clock), what, text))

    def speech(self):
        """What Orca logged it spoke: (time, text)."""
        return [(when, text) for when, what, text in self._orca() if what == "SPEECH OUTPUT"]

    def braille(self):
        """Every line Orca showed on the braille display: (time, text)."""
        return [(when, text) for when, what, text in self._orca() if what == "BRAILLE LINE"]

    def explain(self, since):
        """Prints what the voice got and what Orca logged of its event queue since a time, for a
        failure's reader."""
        for when, spoken in self.voice():
            if when >= since:
                print("voice %.3f: %s" % (when - since, spoken))
        with open(self.orca_log, errors="replace") as log:
            for line in log:
                stamp = re.match(r"^(\d\d:\d\d:\d\d\.\d+) - (.*)", line)
                if stamp and today(stamp.group(1)) >= since and re.search(
                        r"FLOOD|DELUGE|flood|pruned|SPEECH OUTPUT|BRAILLE LINE|Queueing|DEFAULT:",
                        stamp.group(2)):
                    print("orca %.3f: %s" % (today(stamp.group(1)) - since, stamp.group(2)[:200]))

    def end(self):
        for proc in reversed(self.procs):
            proc.terminate()
        for proc in self.procs:
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        if self.bus_pid:
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.dir, ignore_errors=True)
