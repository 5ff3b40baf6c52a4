"""The built program as its users meet it. Usage: test_program.py BUILD-FOLDER"""

import pathlib
import subprocess
import sys
import unittest

from desk import MAIN_WINDOW, MANUAL, Desk, open_instrument, wait_for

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
                self.assertEqual(vantor.wait(60), 0)

            for device in multiplier, generator:
                device.terminate()
            self.assertTrue(multiplier.stdout.read().endswith("DAC 40000 1\n"))
            self.assertIn("SOUR:FREQ 15000000000 HZ\nSOUR:POW:LEV:IMM:AMPL 7.00 DBM\nOUTP:STAT ON\n",
                          generator.stdout.read())
            self.assertIn('freq="90000000000.000000000" lev="3.50"', (desk.data / "ORVsettings.xml").read_text())

    def test_runs_from_a_moved_installation_that_its_user_cannot_write_to(self):
        with Desk(BUILD) as desk:
            installation = desk.install()
            self.assertEqual(sorted(path.name for path in installation.iterdir()),
                             ["70-vantor.rules", "VQ_ORV_Manual.pdf", "bin", "pictures", "vantor"])
            self.assertFalse([*installation.rglob("*virtual*"), *installation.rglob("*Test*")])
            manual = subprocess.check_output(["pdftotext", installation / "VQ_ORV_Manual.pdf", "-"], text=True)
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
            self.assertEqual(vantor.wait(60), 0)

            multiplier.terminate()
            self.assertTrue(multiplier.stdout.read().endswith("DAC 40000 1\n"))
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
            self.assertEqual(vantor.wait(60), 0)

    def test_fails_without_its_module_load_list(self):
        with Desk(BUILD) as desk:
            desk.environment["QT_QPA_PLATFORM"] = "offscreen"
            vantor = desk.start_vantor(cwd=desk.folder, stderr=subprocess.PIPE)
            self.assertIn("Cannot read module load list", vantor.communicate(timeout=60)[1])
            self.assertEqual(vantor.returncode, 255)

    def test_fails_without_its_hardware_layer(self):
        with Desk(BUILD) as desk:
            desk.environment["QT_QPA_PLATFORM"] = "offscreen"
            desk.copy_program()
            (desk.build / "bin" / "hal_pel.so").unlink()
            vantor = desk.start_vantor(stderr=subprocess.PIPE)
            self.assertIn("Hal_PEL.dll not found", vantor.communicate(timeout=60)[1])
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


if __name__ == "__main__":
    unittest.main()
