"""A virtual X display with the built programs on it, and an operator's mouse and keyboard."""

import contextlib
import math
import os
import pathlib
import pwd
import select
import shlex
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

import pyvisa

MAIN_WINDOW = "^ORV Control 1.2"
CONFIGURATION_WINDOW = "^ORV Control Configure Menu"

# Where to click, in pixels of the window.
CONFIGURE = (200, 472)
MANUAL = (200, 499)
GENERATOR_BOX = (265, 114)
ADDRESS = (200, 135)
REMOTE_BOX = (265, 171)
PORT = (200, 192)
APPLY = (225, 240)
EXPAND = (15, 269)
PRINT = (200, 300)
MESSAGE_TEXT = (150, 17)

# Seconds that each wait of the harness lasts at most: enough for a machine that runs the whole suite on all its cores.
BOUND = 20
# Once the budget is spent, what a wait for a process's end still gives it, before its group is killed and after.
GRACE = 1
_budget, _deadline = math.inf, math.inf

# Xlib waits for the X server without a bound, so the harness speaks Xlib in processes of their own that it can end.
X_CLIENT = (sys.executable, "-B", pathlib.Path(__file__).with_name("x_client.py"))


def allowance(seconds):
    """What a wait of this bound may last, within what is left of the budget."""
    return max(0.0, min(seconds, _deadline - time.monotonic()))


def allowance_to_end(seconds):
    """What a wait of this bound for a process's end may last: within the budget, but with a grace once it is spent."""
    return max(allowance(seconds), min(seconds, GRACE))


@contextlib.contextmanager
def budget(seconds):
    """All waits inside together last at most so long, however many of them run out, and no longer than the budget
    outside allows."""
    global _budget, _deadline
    outside = _budget, _deadline
    _budget, _deadline = seconds, min(_deadline, time.monotonic() + seconds)
    try:
        yield
    finally:
        _budget, _deadline = outside


def timed_out(seconds, allowed, what):
    """The failure of a wait of this bound that was allowed so long."""
    if allowed < seconds:
        return TimeoutError(f"waited {allowed:.1f} s for {what}: the budget of {_budget:g} s ran out")
    return TimeoutError(f"waited {seconds:g} s for {what}")


def wait_for(condition, what, seconds=BOUND, interval=0.01):
    allowed = allowance(seconds)
    deadline = time.monotonic() + allowed
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise timed_out(seconds, allowed, what)
        time.sleep(interval)
    return result


def run(*command, seconds=BOUND, what=None, check=True, **options):
    """Runs a command to its end and returns what it wrote. Its process group is killed when the command outlasts the
    bound, and so is what the command leaves running."""
    command = [str(part) for part in command]
    allowed = allowance(seconds)
    process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True, process_group=0, **options)
    try:
        output = process.communicate(timeout=allowed)[0]
    except subprocess.TimeoutExpired:
        output = None
    if signal_group(process, signal.SIGKILL):
        finish(process, allowance_to_end(seconds))
    if output is None:
        raise timed_out(seconds, allowed, what or shlex.join(command) + " to answer")
    if check and process.returncode:
        raise subprocess.CalledProcessError(process.returncode, command, output)
    return output


def read_line(process, what, seconds=BOUND):
    """The next line on a process's pipe. Read a byte at a time, so that the pipe's reader still has all the rest."""
    line = b""

    def complete():
        nonlocal line
        # A byte a call, so that the deadline holds also for a process that writes without end.
        if not line.endswith(b"\n") and select.select([process.stdout], [], [], 0.01)[0]:
            if not (byte := os.read(process.stdout.fileno(), 1)):
                raise EOFError(f"waited for {what} in vain: {name(process)} closed its output")
            line += byte
        return line.endswith(b"\n")

    wait_for(complete, what, seconds, interval=0)
    return line.decode().strip()


def signal_group(process, number):
    """To the process group that the process leads. Returns whether any of it was left."""
    try:
        os.killpg(process.pid, number)
        return True
    except ProcessLookupError:
        return False


def living(group):
    """The processes of the group that have not ended. A zombie has ended, whether or not its parent took it."""
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat", "rb") as file:
                    stat = file.read()
            except OSError:
                continue
            # The fields after the program's name, which may itself hold blanks and parentheses.
            state, _, process_group = stat[stat.rindex(b")") + 2:].split(b" ", 3)[:3]
            if int(process_group) == group and state != b"Z":
                found.append(int(entry))
    return found


def finish(process, seconds):
    """Waits so long for the process and the rest of its group to end. Returns whether they did, and what the process
    wrote to its pipe until then."""
    deadline = time.monotonic() + seconds
    try:
        output = process.communicate(timeout=seconds)[0]
    except subprocess.TimeoutExpired:
        return False, None
    while living(process.pid):
        if time.monotonic() > deadline:
            return False, output
        time.sleep(0.01)
    return True, output


def end(process, seconds=BOUND):
    """Ends a process and the rest of its group, and returns the rest of what it wrote to its pipe. What has not ended
    by the bound is killed."""
    signal_group(process, signal.SIGTERM)
    allowed = allowance_to_end(seconds)
    ended, output = finish(process, allowed)
    if ended:
        return output
    signal_group(process, signal.SIGKILL)
    # Killed, the group ends at once; only a process that left it and keeps the pipe open can still hold this up.
    after = allowance_to_end(seconds)
    killed, _ = finish(process, after)
    what = f"{name(process)} to end" + ("" if killed else f", and {after:.3g} s more once its group was killed")
    raise timed_out(seconds, allowed, what)


def name(process):
    return pathlib.Path(process.args[0]).name


def open_instrument(port):
    milliseconds = allowance(BOUND) * 1000
    return pyvisa.ResourceManager("@py").open_resource(f"TCPIP::127.0.0.1::{port}::SOCKET", read_termination="\n",
                                                       open_timeout=milliseconds, timeout=milliseconds)


class Desk(contextlib.ExitStack):
    """Leaving it ends every process that it started, each with its process group. Each of its waits lasts at most its
    bound, in seconds. A failure of the with statement's body comes out first, and those of the cleanup are noted on
    it; without one, the first failure of the cleanup comes out."""

    def __init__(self, build, bound=BOUND):
        super().__init__()
        self.bound = bound
        self.cleanup_failures = []
        self.build = pathlib.Path(build).resolve()
        self.folder = pathlib.Path(self.enter_context(tempfile.TemporaryDirectory()))
        self.data = self.folder / "Kestrom" / "ORV-Control"
        # With OpenGL, as on a user's desktop.
        self.environment = dict(
            os.environ, QT_QPA_PLATFORM="xcb", XDG_DATA_HOME=str(self.folder), XDG_RUNTIME_DIR=str(self.folder),
            VANTOR_USB=f"socket:{self.folder}/usb", VANTOR_VISA_LIBRARY=str(self.build / "bin" / "libSocketVisa.so"))

    def __enter__(self):
        # A with statement does not leave what it failed to enter.
        try:
            display = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x900x24",
                                 stderr=subprocess.DEVNULL)
            self.environment["DISPLAY"] = ":" + read_line(display, "Xvfb to name its display", self.bound)
        except BaseException as failure:
            self.__exit__(type(failure), failure, failure.__traceback__)
            raise
        return self

    def __exit__(self, kind, failure, trace):
        super().__exit__(kind, failure, trace)
        failures, self.cleanup_failures = self.cleanup_failures, []
        if failure is None and failures:
            failure = failures.pop(0)
        for later in failures:
            failure.add_note(f"The cleanup failed too: {type(later).__name__}: {later}")
        if kind is None and failure is not None:
            raise failure
        return False

    def callback(self, function, /, *arguments, **keywords):
        """As ExitStack's, but a failure is kept for __exit__, so that it hides nothing."""

        def clean_up():
            try:
                function(*arguments, **keywords)
            except Exception as failure:
                self.cleanup_failures.append(failure)

        super().callback(clean_up)
        return function

    def start(self, *command, **options):
        options = {"stdout": subprocess.PIPE, "text": True, "env": self.environment, "process_group": 0} | options
        process = subprocess.Popen(command, **options)
        self.callback(self.end, process)
        return process

    def end(self, process):
        return end(process, self.bound)

    def wait(self, process):
        """Waits for a process to end, and returns its exit status."""
        wait_for(lambda: process.poll() is not None, f"{name(process)} to end", self.bound)
        return process.returncode

    def output(self, process):
        """Waits for a process to end, and returns what it wrote to its pipes."""
        allowed = allowance(self.bound)
        with contextlib.suppress(subprocess.TimeoutExpired):
            return process.communicate(timeout=allowed)
        raise timed_out(self.bound, allowed, f"{name(process)} to end")

    def run(self, *command, **options):
        return run(*command, **{"seconds": self.bound, "env": self.environment} | options)

    def start_multiplier(self, preset, **options):
        process = self.start(self.build / "bench" / "virtual-multiplier", self.folder / "usb", preset, **options)
        wait_for((self.folder / "usb").exists, "the multiplier's socket", self.bound)
        return process

    def start_generator(self, *arguments):
        process = self.start(self.build / "bench" / "virtual-generator", *arguments)
        self.environment["VANTOR_VISA_PORT"] = read_line(process, "the generator to name its port", self.bound)
        return process

    def start_vantor(self, **options):
        return self.start(self.build / "bin" / "Vantor", **{"cwd": self.build / "bin", "stdout": None} | options)

    def install(self):
        """Installs the build, moves it, and takes all write access away. Returns the folder."""
        self.run("cmake", "--install", self.build, "--prefix", self.folder / "installed")
        moved = (self.folder / "installed").rename(self.folder / "moved elsewhere")
        self.run("chmod", "-R", "a+rX,a-w", moved)
        self.callback(self.run, "chmod", "-R", "u+w", moved)
        return moved

    def as_plain_user(self):
        """The options with which start() gives up the rights of root, who can write anywhere."""
        if os.geteuid() != 0:
            return {}
        nobody = pwd.getpwnam("nobody")
        for path in self.folder, self.folder / "usb":
            os.chown(path, nobody.pw_uid, nobody.pw_gid)
        return {"user": nobody.pw_uid, "group": nobody.pw_gid, "extra_groups": [],
                "env": self.environment | {"HOME": str(self.folder)}}

    def copy_program(self):
        """From here on the program is one in this desk's folder, with links to what lies beside the built one."""
        built, self.build = self.build / "bin", self.folder
        (self.build / "bin").mkdir()
        shutil.copy(built / "Vantor", self.build / "bin")
        for entry in set(built.iterdir()) - {built / "Vantor"}:
            (self.build / "bin" / entry.name).symlink_to(entry)

    def xdotool(self, *arguments):
        return self.run("xdotool", *arguments, check=False, stderr=subprocess.DEVNULL).split()

    def windows(self, title):
        return self.xdotool("search", "--onlyvisible", "--name", title)

    def window(self, title):
        return wait_for(lambda: self.windows(title), f"a window named {title}", self.bound)[0]

    def click(self, window, point):
        # Without a window manager nobody else hands the keyboard over.
        self.xdotool("windowfocus", "--sync", window, "mousemove", "--window", window, *point, "click", 1)

    def type(self, window, point, text):
        self.click(window, point)
        self.xdotool("key", "ctrl+a", "type", text)

    def open_configuration(self):
        self.click(self.window(MAIN_WINDOW), CONFIGURE)
        return self.window(CONFIGURATION_WINDOW)

    def allow_remote_control(self):
        """Switches generator and remote control on, and returns the SCPI port."""
        # Bound and not listening: nobody else is given this port, and the server can still have it.
        reservation = self.enter_context(socket.socket())
        reservation.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        reservation.bind(("127.0.0.1", 0))
        port = reservation.getsockname()[1]

        window = self.open_configuration()
        self.click(window, GENERATOR_BOX)
        self.type(window, ADDRESS, "127.0.0.1")
        self.click(window, REMOTE_BOX)
        self.type(window, PORT, port)
        self.click(window, APPLY)
        wait_for(lambda: not self.windows(CONFIGURATION_WINDOW), "the configuration to be applied", self.bound)
        return port

    def message(self, box):
        """What a message box says, copied as its reader would: a click into the text, Ctrl+A and Ctrl+C."""
        self.click(box, MESSAGE_TEXT)
        self.xdotool("key", "ctrl+a", "ctrl+c")
        return wait_for(lambda: self.run(*X_CLIENT, "clipboard", what="the X server to hand over the clipboard"),
                        "the message on the clipboard", self.bound)

    def close_window(self, title):
        """Does what a window manager does for the close button."""
        self.run(*X_CLIENT, "close", self.window(title), what=f"the X server to take the close of {title}")
