"""The real program on an X server, driven as a person would, for the tests
that use it for long: start it, find its windows, send keys and clicks with
xdotool, set selections with xclip, ask whether its event loop still answers
(_NET_WM_PING), close its windows, and read its memory.
Needs the system's python3 with python3-xlib, and DISPLAY set to a server with
no window manager: the program's answer to a ping goes to the root window, and
a window manager there would take it alone. Without one, nothing gives a new
window the keyboard, so focus_top() does it before keys are sent.
"""
import os
import subprocess
import time

from Xlib import X, display, error, protocol

TITLE = "Recherche dichotomique"


class Program:
    def __init__(self, path, log_path):
        self.log = open(log_path, "wb")
        self.process = subprocess.Popen([path], stdout=self.log, stderr=subprocess.STDOUT)
        self.owner = None  # the xclip that serves a selection we set
        self.x = display.Display()
        self.root = self.x.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.protocols = self.x.intern_atom("WM_PROTOCOLS")
        self.ping_atom = self.x.intern_atom("_NET_WM_PING")
        self.delete_atom = self.x.intern_atom("WM_DELETE_WINDOW")
        self.pings = 0
        self.window = self.find(TITLE)
        if self.window is None:
            raise RuntimeError("the window did not appear")

    def find(self, title, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                   capture_output=True, text=True).stdout.split()
            if found:
                return int(found[0])
            if not self.alive():
                return None
            time.sleep(0.1)
        return None

    def alive(self):
        return self.process.poll() is None

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], capture_output=True, timeout=30)

    def windows(self):
        """The program's visible top-level windows, oldest first."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name", "."],
                               capture_output=True, text=True).stdout.split()
        return [int(w) for w in found]

    def focus_top(self):
        """Gives the keyboard to the program's newest window (a box or menu, if one is up)."""
        shown = self.windows()
        if shown:
            self.xdotool("windowfocus", max(shown))

    def key(self, *keys):
        self.xdotool("key", "--delay", 5, *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 2, "--", text)

    def at(self, x, y, *then):
        self.xdotool("mousemove", "--window", self.window, x, y, *then)

    def own_selection(self, which, data, target="UTF8_STRING"):
        """Makes a short-lived xclip the owner of a selection holding data."""
        self.drop_selection()
        self.owner = subprocess.Popen(["xclip", "-quiet", "-i", "-selection", which, "-t", target],
                                      stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
        self.owner.stdin.write(data)
        self.owner.stdin.close()
        time.sleep(0.05)

    def drop_selection(self):
        if self.owner is not None:
            self.owner.kill()
            self.owner.wait()
            self.owner = None

    def message(self, window, atom, stamp=X.CurrentTime):
        target = self.x.create_resource_object("window", window)
        event = protocol.event.ClientMessage(window=target, client_type=self.protocols,
                                             data=(32, [atom, stamp, window, 0, 0]))
        # The window may be gone by the time the message arrives: that is no fault.
        target.send_event(event, event_mask=X.NoEventMask, onerror=error.CatchError(error.BadWindow))
        self.x.flush()

    def close_all(self, timeout=60):
        """Asks each of the program's windows to close, newest first, as a
        window manager's close button does; returns the exit code, or None."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.alive():
            for window in sorted(self.windows(), reverse=True) or [self.window]:
                self.message(window, self.delete_atom)
            time.sleep(0.3)
        return self.process.poll()

    def answers(self, timeout=30.0):
        """Whether the event loop answers a _NET_WM_PING within timeout. The
        answer is sent to whoever redirects the root window's children, so for
        the while of the ping this client does, passing on any request to map
        or move a window as a window manager would."""
        self.pings += 1
        stamp = self.pings
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.SubstructureRedirectMask)
        self.message(self.window, self.ping_atom, stamp)
        answered = False
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and not answered:
            while self.x.pending_events():
                e = self.x.next_event()
                if e.type == X.MapRequest:
                    e.window.map()
                elif e.type == X.ConfigureRequest:
                    e.window.configure(x=e.x, y=e.y, width=e.width, height=e.height)
                elif (e.type == X.ClientMessage and e.client_type == self.protocols
                        and e.data[1][0] == self.ping_atom and e.data[1][1] == stamp):
                    answered = True
            time.sleep(0.01)
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.x.sync()
        return answered

    def rss_kib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def close(self):
        self.drop_selection()
        if self.alive():
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        self.log.close()
