"""A virtual X display with the built programs on it, and an operator's mouse and keyboard."""

import contextlib
import ctypes
import os
import pathlib
import pwd
import shutil
import socket
import subprocess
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


def wait_for(condition, what, interval=0.01):
    deadline = time.monotonic() + 60
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(what)
        time.sleep(interval)
    return result


def open_instrument(port):
    return pyvisa.ResourceManager("@py").open_resource(
        f"TCPIP::127.0.0.1::{port}::SOCKET", read_termination="\n", timeout=60000)


class Desk(contextlib.ExitStack):
    """Leaving it ends every process that it started."""

    def __init__(self, build):
        super().__init__()
        self.build = pathlib.Path(build).resolve()
        self.folder = pathlib.Path(self.enter_context(tempfile.TemporaryDirectory()))
        self.data = self.folder / "Kestrom" / "ORV-Control"
        # With OpenGL, as on a user's desktop.
        self.environment = dict(
            os.environ, QT_QPA_PLATFORM="xcb", XDG_DATA_HOME=str(self.folder), XDG_RUNTIME_DIR=str(self.folder),
            VANTOR_USB=f"socket:{self.folder}/usb", VANTOR_VISA_LIBRARY=str(self.build / "bin" / "libSocketVisa.so"))

    def __enter__(self):
        display = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x900x24",
                             stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + display.stdout.readline().strip()
        return self

    def start(self, *command, **options):
        options = {"stdout": subprocess.PIPE, "text": True, "env": self.environment} | options
        process = self.enter_context(subprocess.Popen(command, **options))
        self.callback(process.terminate)
        return process

    def start_multiplier(self, preset, **options):
        process = self.start(self.build / "bench" / "virtual-multiplier", self.folder / "usb", preset, **options)
        wait_for((self.folder / "usb").exists, "the multiplier's socket")
        return process

    def start_generator(self, *arguments):
        process = self.start(self.build / "bench" / "virtual-generator", *arguments)
        self.environment["VANTOR_VISA_PORT"] = process.stdout.readline().strip()
        return process

    def start_vantor(self, **options):
        return self.start(self.build / "bin" / "Vantor", **{"cwd": self.build / "bin", "stdout": None} | options)

    def install(self):
        """Installs the build, moves it, and takes all write access away. Returns the folder."""
        subprocess.run(["cmake", "--install", self.build, "--prefix", self.folder / "installed"], check=True,
                       stdout=subprocess.DEVNULL)
        moved = (self.folder / "installed").rename(self.folder / "moved elsewhere")
        subprocess.run(["chmod", "-R", "a+rX,a-w", moved], check=True)
        self.callback(subprocess.run, ["chmod", "-R", "u+w", moved])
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
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, capture_output=True,
                              text=True).stdout.split()

    def windows(self, title):
        return self.xdotool("search", "--onlyvisible", "--name", title)

    def window(self, title):
        return wait_for(lambda: self.windows(title), title)[0]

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
        wait_for(lambda: not self.windows(CONFIGURATION_WINDOW), "the configuration to be applied")
        return port

    @contextlib.contextmanager
    def x_connection(self):
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(x11.XOpenDisplay(self.environment["DISPLAY"].encode()))
        try:
            yield x11, display
        finally:
            x11.XCloseDisplay(display)

    def close_window(self, title):
        """Does what a window manager does for the close button."""
        client_message, bits_per_item = 33, 32
        window = int(self.window(title))
        with self.x_connection() as (x11, display):
            protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
            event = (ctypes.c_long * 24)(client_message, 0, 0, 0, window, protocols, bits_per_item, delete)
            x11.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), event)
