"""A private desktop session with the Orca screen reader, for hearing what a blind user hears:
the accessibility bus, speech-dispatcher with its dummy output module (nothing is played),
Openbox as the window manager, and Orca writing its debug log, whose "SPEECH OUTPUT" lines are
what it says. Keys are typed with xdotool, as a user's keyboard would.

Run under an X display inside a session bus of its own (dbus-run-session).
"""

import os
import re
import shutil
import subprocess
import tempfile
import time

from gi.repository import Gio, GLib

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= voice=|\s*ACSS|\s*\[|\s*\{|\s*$)")


def session_accessibility_bus():
    """The address of the session's accessibility bus, which asking for starts."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None)
    return reply.unpack()[0]


# Orca's settings: speech on through speech-dispatcher, the desktop keyboard layout, no
# introduction and no sound.
ORCA_SETTINGS = """{
  "general": {"enableSpeech": true, "speechServerFactory": "orca.speechdispatcherfactory",
              "keyboardLayout": 1, "orcaModifierKeys": ["Insert", "KP_Insert"],
              "enableEchoByCharacter": true, "enableKeyEcho": false, "enablePrintableKeys": true,
              "enableSound": false, "enableTutorialMessages": false,
              "speakWidgetMnemonic": false, "firstStart": false},
  "keybindings": {}, "profiles": {"default": {"profile": ["Default", "default"],
                                              "enableSpeech": true}},
  "pronunciations": {}
}
"""

SPEECHD_CONF = """AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
LogLevel 0
Timeout 2
"""


class Session:
    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="orca-session-")
        config = os.path.join(self.home, "config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        prefs = os.path.join(self.home, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            f.write(ORCA_SETTINGS)
        self.log = os.path.join(self.home, "orca.log")
        # Orca's --debug-file is written in blocks, so what it said would be read late; this one
        # is written a line at a time.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write("import orca.debug\n"
                    "orca.debug.debugFile = open(%r, 'w', buffering=1)\n"
                    "orca.debug.debugLevel = orca.debug.LEVEL_INFO\n" % self.log)
        self.env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=config,
                        XDG_RUNTIME_DIR=self.home, XDG_DATA_HOME=os.path.join(self.home, "data"),
                        XDG_CACHE_HOME=os.path.join(self.home, "cache"), LANG="C.UTF-8")
        self.env.pop("LANGUAGE", None)
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self.env["AT_SPI_BUS_ADDRESS"] = session_accessibility_bus()
        self.processes = []
        self.read = 0
        self.wm = self.spawn(["openbox", "--sm-disable"], quiet=True)
        self.orca = self.spawn(["orca", "--replace", "-u", prefs], quiet=True)
        # Orca's start is slow on a loaded machine: it loads every script and speech module.
        if not self.wait_for(lambda said: any("Screen reader on" in s for s in said), 90):
            raise RuntimeError("Orca did not start: see %s" % self.log)

    def spawn(self, argv, quiet=False, env=None):
        out = subprocess.DEVNULL if quiet else None
        process = subprocess.Popen(argv, env=env or self.env, stdout=out, stderr=out)
        self.processes.append(process)
        return process

    def start(self, program, cwd=None):
        """Starts a program with Qt's accessibility bridge on; Qt finds the bus itself."""
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        del env["AT_SPI_BUS_ADDRESS"]
        process = subprocess.Popen([program], env=env, cwd=cwd)
        self.processes.append(process)
        return process

    def speech(self):
        """What Orca has said since the last call, one utterance an item."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return []
        said = []
        for line in lines[self.read:]:
            match = SPEECH.search(line)
            if match and match.group(1).strip():
                said.append(match.group(1))
        self.read = len(lines)
        return said

    def wait_for(self, test, seconds=10):
        """Collects speech until test(all said so far) holds or the time is up; what was said."""
        said, end = [], time.monotonic() + seconds
        while True:
            said += self.speech()
            if test(said) or time.monotonic() > end:
                return said
            time.sleep(0.1)

    def quiet(self, seconds=1.0, longest=8):
        """Collects speech until Orca has said nothing for the given time."""
        said, end = [], time.monotonic() + longest
        last = time.monotonic()
        while time.monotonic() < end:
            new = self.speech()
            if new:
                said += new
                last = time.monotonic()
            elif time.monotonic() - last > seconds:
                break
            time.sleep(0.1)
        return said

    def keys(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env, check=True)
            time.sleep(0.15)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "150", text], env=self.env, check=True)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.home, ignore_errors=True)
