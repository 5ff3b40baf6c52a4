"""The built program as its users meet it, and the bounds of the harness that shows it.
Usage: test_program.py BUILD-FOLDER"""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

from desk import BOUND, MAIN_WINDOW, MANUAL, Desk, open_instrument, run, wait_for

BUILD = sys.argv.pop(1)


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
                self.assertEqual(vantor.wait(BOUND), 0)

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
            self.assertEqual(vantor.wait(BOUND), 0)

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
            self.assertEqual(vantor.wait(BOUND), 0)

    def test_fails_without_its_module_load_list(self):
        with Desk(BUILD) as desk:
            desk.environment["QT_QPA_PLATFORM"] = "offscreen"
            vantor = desk.start_vantor(cwd=desk.folder, stderr=subprocess.PIPE)
            self.assertIn("Cannot read module load list", vantor.communicate(timeout=BOUND)[1])
            self.assertEqual(vantor.returncode, 255)

    def test_fails_without_its_hardware_layer(self):
        with Desk(BUILD) as desk:
            desk.environment["QT_QPA_PLATFORM"] = "offscreen"
            desk.copy_program()
            (desk.build / "bin" / "hal_pel.so").unlink()
            vantor = desk.start_vantor(stderr=subprocess.PIPE)
            self.assertIn("Hal_PEL.dll not found", vantor.communicate(timeout=BOUND)[1])
            self.assertEqual(vantor.returncode, 1)

    def test_opens_the_manual_that_lies_beside_its_folder(self):
        with Desk(BUILD) as desk:
            desk.copy_program()
            manual, opened, viewer = (desk.folder / name for name in ("VQ_ORV_Manual.pdf", "opened", "xdg-open"))
            manual.touch()
            viewer.write_text(f'#!/bin/sh\necho "$1" >"{opened}"\n')
            viewer.chmod(0o700)
            desk.environment["PATH"] = f"{desk.folder}:{desk.environment['PATH']}"

            desk.start_vantor()
            desk.click(desk.window(MAIN_WINDOW), MANUAL)
            address = wait_for(lambda: opened.exists() and opened.read_text().strip(), "the viewer")
            self.assertEqual(address, manual.resolve().as_uri())



class Harness(unittest.TestCase):
    def test_fails_when_a_wait_runs_out_naming_what_it_waited_for_and_leaves_nothing_running(self):
        names_a_display, never_answers = "echo 99; exec sleep 600", "exec sleep 600"
        for stand_ins, waited_for in (
            ({"Xvfb": never_answers}, "Xvfb to name its display"),
            ({"Xvfb": names_a_display, "xdotool": never_answers},
             "xdotool search --onlyvisible --name '^ORV Control 1.2' to answer"),
            ({"Xvfb": "trap '' TERM; " + names_a_display, "xdotool": "echo 1"}, "Xvfb to end"),
        ):
            with self.subTest(waited_for), tempfile.TemporaryDirectory() as folder:
                for program, script in stand_ins.items():
                    (path := pathlib.Path(folder, program)).write_text(f"#!/bin/sh\n{script}\n")
                    path.chmod(0o700)
                desk = Desk(BUILD, bound=0.5)
                desk.environment["PATH"] = f"{folder}:{desk.environment['PATH']}"
                with self.assertRaises(TimeoutError) as raised, desk:
                    desk.window(MAIN_WINDOW)
                self.assertEqual(str(raised.exception), f"waited 0.5 s for {waited_for}")
                # Every process that the desk started has ended, and none is left for the next case.
                with self.assertRaises(ChildProcessError):
                    os.waitpid(-1, os.WNOHANG)


if __name__ == "__main__":
    unittest.main()
