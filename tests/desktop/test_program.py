"""The built program as its users meet it. Usage: test_program.py BUILD-FOLDER"""

import subprocess
import sys
import unittest

from desk import MAIN_WINDOW, Desk, open_instrument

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

    def test_fails_without_its_module_load_list(self):
        with Desk(BUILD) as desk:
            desk.environment["QT_QPA_PLATFORM"] = "offscreen"
            vantor = desk.start_vantor(cwd=desk.folder, stderr=subprocess.PIPE)
            self.assertIn("Cannot read module load list", vantor.communicate(timeout=60)[1])
            self.assertEqual(vantor.returncode, 255)


if __name__ == "__main__":
    unittest.main()
