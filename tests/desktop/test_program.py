"""The built program as its users meet it, and the bounds of the harness that shows it.
Usage: test_program.py BUILD-FOLDER"""

import io
import math
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import unittest

from desk import MAIN_WINDOW, MANUAL, Desk, budget, end, open_instrument, run, wait_for

BUILD = sys.argv.pop(1)
# Seconds for all the cases together, however many of their waits run out: below ctest's time-out of 180 s, with room
# to end what they started and to tell what they waited for.
BUDGET = 140


class Program(unittest.TestCase):
    def test_is_configured_by_mouse_and_driven_by_pyvisa(self):
        with Desk(BUILD) as desk:
            multiplier = desk.start_multiplier("dac")
            generator = desk.start_generator()
            vantor = desk.start_vantor()

            with open_instrument(desk.allow_remote_control()) as instrument:
                self.assertEqual(instrument.query("*IDN?"), "Kestrom,ORV Control Software")
                instrument.write("SOUR:FREQ 90 GHz")
                instrument.write("SOUR:POW 3.5 dBm")
                instrument.write("SOUR:OUTP ON")
                self.assertEqual(instrument.query_ascii_values("SOUR:FREQ?"), [90e9])
                self.assertEqual(instrument.query(":SYST:ERR?"), '0, "No error"')

                desk.close_window(MAIN_WINDOW)
                self.assertEqual(desk.wait(vantor), 0)

            self.assertTrue(desk.end(multiplier).endswith("DAC 40000 1\n"))
            self.assertIn("SOUR:FREQ 15000000000 HZ\nSOUR:POW:LEV:IMM:AMPL 7.00 DBM\nOUTP:STAT ON\n",
                          desk.end(generator))
            self.assertIn('freq="90000000000.000000000" lev="3.50"', (desk.data / "ORVsettings.xml").read_text())

    def test_runs_from_a_moved_installation_that_its_user_cannot_write_to(self):
        with Desk(BUILD) as desk:
            installation = desk.install()
            self.assertEqual(sorted(path.name for path in installation.iterdir()),
                             ["70-vantor.rules", "VQ_ORV_Manual.pdf", "bin", "pictures", "vantor"])
            self.assertFalse([*installation.rglob("*virtual*"), *installation.rglob("*Test*")])
            manual = run("pdftotext", installation / "VQ_ORV_Manual.pdf", "-")
            self.assertIn("Firmware update", manual)

            multiplier = desk.start_multiplier("dac")
            desk.start_generator("--quiet")
            del desk.environment["VANTOR_VISA_LIBRARY"]
            (desk.folder / "link").symlink_to(installation / "vantor")
            vantor = desk.start(desk.folder / "link", cwd="/", stdout=None, **desk.as_plain_user())

            with open_instrument(desk.allow_remote_control()) as instrument:
                self.assertEqual(instrument.query("SOUR:FREQ 90 GHz;:POW 3.5;:SYST:ERR?"), '0, "No error"')
            self.assertNotIn(str(desk.build / "bin"), pathlib.Path(f"/proc/{vantor.pid}/maps").read_text())
            desk.close_window(MAIN_WINDOW)
            self.assertEqual(desk.wait(vantor), 0)

            self.assertTrue(desk.end(multiplier).endswith("DAC 40000 1\n"))
            self.assertIn('lev="3.50"', (desk.data / "ORVsettings.xml").read_text())

    def test_shows_the_trace_window_when_asked_and_ends_without_it(self):
        with Desk(BUILD) as desk:
            settings = desk.folder / "Vantor" / "ORV-Control" / "app" / "rc" / "zz-runtime.ini"
            settings.parent.mkdir(parents=True)
            settings.write_text("[Fennox]\nnoWindowOutput=0\n")
            desk.start_multiplier("dac")
            vantor = desk.start_vantor()
            desk.window("^Signal Generator Debug Output")
            desk.close_window(MAIN_WINDOW)
            self.assertEqual(desk.wait(vantor), 0)

    def test_fails_without_its_module_load_list(self):
        with Desk(BUILD) as desk:
            desk.environment["QT_QPA_PLATFORM"] = "offscreen"
            vantor = desk.start_vantor(cwd=desk.folder, stderr=subprocess.PIPE)
            self.assertIn("Cannot read module load list", desk.output(vantor)[1])
            self.assertEqual(vantor.returncode, 255)

    def test_fails_without_its_hardware_layer(self):
        with Desk(BUILD) as desk:
            desk.environment["QT_QPA_PLATFORM"] = "offscreen"
            desk.copy_program()
            (desk.build / "bin" / "hal_pel.so").unlink()
            vantor = desk.start_vantor(stderr=subprocess.PIPE)
            self.assertIn("Hal_PEL.dll not found", desk.output(vantor)[1])
            self.assertEqual(vantor.returncode, 1)

    def test_opens_the_manual_that_lies_beside_its_folder_and_says_where_it_is_when_nothing_can(self):
        with Desk(BUILD) as desk:
            desk.copy_program()
            manual, opened, viewer = (desk.folder / name for name in ("VQ_ORV_Manual.pdf", "opened", "xdg-open"))
            manual.touch()
            viewer.write_text(f'#!/bin/sh\necho "$1" >"{opened}"\n')
            # Nothing else, so that no viewer of this machine's takes the place of the stand-in.
            desk.start_vantor(env=desk.environment | {"PATH": str(desk.folder)})
            desk.click(desk.window(MAIN_WINDOW), MANUAL)
            box = desk.window("^ORV User Manual$")
            self.assertEqual(desk.message(box), "The user manual cannot be opened: no program is set up to show PDF "
                                                f"files.\nIt is {manual.resolve()}")
            desk.xdotool("key", "Escape")
            wait_for(lambda: not desk.windows("^ORV User Manual$"), "the box to close", desk.bound)

            viewer.chmod(0o700)
            desk.click(desk.window(MAIN_WINDOW), MANUAL)
            address = wait_for(lambda: opened.exists() and opened.read_text().strip(), "the viewer")
            self.assertEqual(address, manual.resolve().as_uri())


class Harness(unittest.TestCase):
    def test_fails_when_a_wait_runs_out_naming_what_it_waited_for_and_leaves_nothing_running(self):
        def script(text):
            # Each notes its own id and those of the children that it starts.
            return f'echo $$ >>pids; {text.replace("&", "& echo $! >>pids;")}'

        never_answers, names_a_display = script("sleep 600 & exec sleep 600"), script("echo 99; exec sleep 600")
        # Like a wrapper that starts the X server as a child of its own.
        ignores_the_end = script("trap '' TERM; sleep 600 & echo 99; wait")
        window, unlimited = "a window named ^ORV Control 1.2", math.inf
        for stand_ins, seconds, waited_for, cleanup_failure in (
            ({"Xvfb": never_answers}, unlimited, "waited 0.5 s for Xvfb to name its display", None),
            ({"Xvfb": names_a_display, "xdotool": never_answers}, unlimited,
             "waited 0.5 s for xdotool search --onlyvisible --name '^ORV Control 1.2' to answer", None),
            ({"Xvfb": ignores_the_end, "xdotool": script("sleep 600 >/dev/null &")}, unlimited,
             f"waited 0.5 s for {window}", "waited 0.5 s for Xvfb to end"),
            ({"Xvfb": never_answers}, 0.2,
             "waited 0.2 s for Xvfb to name its display: the budget of 0.2 s ran out", None),
        ):
            with self.subTest(waited_for), tempfile.TemporaryDirectory() as folder:
                for program, text in stand_ins.items():
                    (path := pathlib.Path(folder, program)).write_text(f"#!/bin/sh\ncd '{folder}'\n{text}\n")
                    path.chmod(0o700)
                desk = Desk(BUILD, bound=0.5)
                desk.environment["PATH"] = f"{folder}:{desk.environment['PATH']}"
                with self.assertRaises(TimeoutError) as raised, budget(seconds), desk:
                    desk.window(MAIN_WINDOW)
                self.assertEqual(str(raised.exception), waited_for)
                notes = [f"The cleanup failed too: TimeoutError: {cleanup_failure}"] if cleanup_failure else []
                self.assertEqual(getattr(raised.exception, "__notes__", []), notes)

                # Every process that the desk started has ended, and so have their children.
                with self.assertRaises(ChildProcessError):
                    os.waitpid(-1, os.WNOHANG)
                ids = pathlib.Path(folder, "pids").read_text().split()
                self.assertTrue(ids)
                self.assertEqual([process for process in ids if is_running(process)], [])

    def test_ends_every_process_when_a_cleanup_fails(self):
        desk = Desk(BUILD)
        with self.assertRaises(ValueError) as raised, desk:
            desk.callback(int, "no number")
            desk.callback(int, "none either")
            process = desk.start("sleep", "600")
        self.assertEqual(str(raised.exception), "invalid literal for int() with base 10: 'none either'")
        self.assertEqual(raised.exception.__notes__,
                         ["The cleanup failed too: ValueError: invalid literal for int() with base 10: 'no number'"])
        self.assertEqual(process.returncode, -15)

    def test_waits_within_the_budget_for_a_process_whose_child_left_its_group_with_the_pipe(self):
        with tempfile.TemporaryDirectory() as folder:
            pid = pathlib.Path(folder, "pid")
            process = subprocess.Popen(("sh", "-c", f"setsid sleep 600 & echo $! >'{pid}'; exec sleep 600"),
                                       stdout=subprocess.PIPE, text=True, process_group=0)
            left = int(wait_for(lambda: pid.exists() and pid.read_text().strip(), "the child's id"))
            try:
                with self.assertRaises(TimeoutError) as raised, budget(0):
                    end(process)
                self.assertEqual(str(raised.exception), "waited 1.0 s for sh to end, and 1 s more once its group was "
                                                        "killed: the budget of 0 s ran out")
            finally:
                os.kill(left, signal.SIGKILL)
                process.communicate()

    def test_tells_each_failure_as_it_happens(self):
        class Case(unittest.TestCase):
            def test_waits(self):
                raise TimeoutError("waited 0.5 s for nothing")

        stream = io.StringIO()
        Case("test_waits").run(Telling(stream, True, 0))
        self.assertRegex(stream.getvalue(),
                         r"ERROR: test_waits .*\n-{70}\n(?s:Traceback.*)\nTimeoutError: waited 0.5 s for nothing\n")


def is_running(process):
    """Whether the process of this id has not ended. A zombie has, whether or not its parent took it."""
    try:
        return pathlib.Path(f"/proc/{process}/stat").read_text().rpartition(")")[2].split()[0] != "Z"
    except FileNotFoundError:
        return False


class Telling(unittest.TextTestResult):
    """Tells each failure once it has happened, so that a run that is ended from outside still tells what it waited for.
    The summary at the end only names them."""

    def addError(self, test, error):
        super().addError(test, error)
        self.tell("ERROR", test, self.errors[-1][1])

    def addFailure(self, test, error):
        super().addFailure(test, error)
        self.tell("FAIL", test, self.failures[-1][1])

    def addSubTest(self, test, subtest, error):
        super().addSubTest(test, subtest, error)
        if error is not None:
            failed = issubclass(error[0], test.failureException)
            self.tell("FAIL" if failed else "ERROR", subtest, (self.failures if failed else self.errors)[-1][1])

    def tell(self, kind, test, text):
        self.stream.write(f"{self.separator1}\n{kind}: {self.getDescription(test)}\n{self.separator2}\n{text}\n")
        self.stream.flush()

    def printErrorList(self, flavour, errors):
        for test, _ in errors:
            self.stream.write(f"{flavour}: {self.getDescription(test)}\n")
        self.stream.flush()


if __name__ == "__main__":
    with budget(BUDGET):
        unittest.main(testRunner=unittest.TextTestRunner(resultclass=Telling, verbosity=2))
