"""A virtual X display with the built programs on it, and an operator's mouse and keyboard."""

import contextlib
import os
import pathlib
import pwd
import select
import shlex
import shutil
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

# Seconds that each wait of the harness lasts at most: enough for a machine that runs the whole suite on all its cores,
# and short enough that every case of test_program.py, each waiting once in vain, still fails within ctest's 180 s.
BOUND = 20

# Xlib waits for the X server without a bound, so the harness speaks Xlib in processes of their own that it can end.
X_CLIENT = (sys.executable, "-B", pathlib.Path(__file__).with_name("x_client.py"))


def wait_for(condition, what, seconds=BOUND, interval=0.01):
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {seconds:g} s for {what}")
        time.sleep(interval)
    return result


def run(*command, seconds=BOUND, what=None, check=True, **options):
    """Runs a command to its end and returns what it wrote. One that outlasts the bound is killed, by its id."""
    command = [str(part) for part in command]
    try:
        return subprocess.run(command, stdout=subprocess.PIPE, text=True, timeout=seconds, check=check,
                              **options).stdout
    except subprocess.TimeoutExpired:
        raise TimeoutError(f"waited {seconds:g} s for {what or shlex.join(command) + ' to answer'}") from None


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


def end(process, seconds=BOUND):
    """Ends a process, by its id, and returns the rest of what it wrote to its pipe."""
    process.terminate()
    try:
        return process.communicate(timeout=seconds)[0]
    except subprocess.TimeoutExpired:
        process.kill()
        # Killed, it ends at once; only a child of it that keeps its pipe open can still hold this up.
        with contextlib.suppress(subprocess.TimeoutExpired):
            process.communicate(timeout=BOUND)
        raise TimeoutError(f"waited {seconds:g} s for {name(process)} to end") from None


def name(process):
    return pathlib.Path(process.args[0]).name


def open_instrument(port):
    return pyvisa.ResourceManager("@py").open_resource(f"TCPIP::127.0.0.1::{port}::SOCKET", read_termination="\n",
                                                       open_timeout=BOUND * 1000, timeout=BOUND * 1000)


class Desk(contextlib.ExitStack):
    """Leaving it ends every process that it started. Each of its waits lasts at most its bound, in seconds."""

    def __init__(self, build, bound=BOUND):
        super().__init__()
        self.bound = bound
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
        except BaseException:
            self.close()
            raise
        return self

    def start(self, *command, **options):
        options = {"stdout": subprocess.PIPE, "text": True, "env": self.environment} | options
        process = subprocess.Popen(command, **options)
        self.callback(self.end, process)
        return process

    def end(self, process):
        return end(process, self.bound)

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

    def close_window(self, title):
        """Does what a window manager does for the close button."""
        self.run(*X_CLIENT, "close", self.window(title), what=f"the X server to take the close of {title}")
