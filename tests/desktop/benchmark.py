"""Measures the built program against references taken in the same run. Usage: benchmark.py BUILD-FOLDER"""

import itertools
import multiprocessing
import os
import pathlib
import socket
import statistics
import subprocess
import sys
import time

from desk import BOUND, EXPAND, MAIN_WINDOW, PRINT, X_CLIENT, Desk, open_instrument, read_line, wait_for

SETTINGS = 100_000
IDLE_SECONDS = 10
# Each of the programs below takes a few seconds on a quiet machine.
PROGRAM_SECONDS = 300


def report(what, value, limit, detail=""):
    print(f"{what:<53}{value:>9.2f}   limit {limit:<6} {'ok  ' if value <= limit else 'OVER'}   {detail}", flush=True)


def report_ratio(what, ours, reference, unit, limit):
    report(what, ours / reference, limit, f"{ours:.1f} {unit} against {reference:.1f} {unit}")


def resident_mib(process):
    pages = int(pathlib.Path(f"/proc/{process.pid}/statm").read_text().split()[1])
    return pages * os.sysconf("SC_PAGE_SIZE") / 2**20


def processor_seconds(process):
    fields = pathlib.Path(f"/proc/{process.pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def first_window(desk, start):
    """Milliseconds until the program's window is on the screen, and its memory a little later."""
    watch = desk.start(*X_CLIENT, "watch")
    read_line(watch, "the X server to report mapped windows")
    begin = time.perf_counter()
    process = start()
    elapsed = float(read_line(watch, "a window to be mapped")) - begin
    desk.end(watch)
    time.sleep(0.5)
    memory = resident_mib(process)
    desk.end(process)
    return elapsed * 1e3, memory


def measure_start(desk):
    ours, empty = [], []
    for _ in range(9):
        empty.append(first_window(desk, lambda: desk.start(desk.build / "bench" / "empty-window")))
        ours.append(first_window(desk, lambda: desk.start_vantor(stderr=subprocess.DEVNULL)))
    (our_time, our_memory), (empty_time, empty_memory) = (map(statistics.median, zip(*runs)) for runs in (ours, empty))
    report_ratio("start-up / empty Qt window", our_time, empty_time, "ms", 2)
    report_ratio("memory / empty Qt window", our_memory, empty_memory, "MiB", 1.5)


def echo(listener):
    connection = listener.accept()[0]
    connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    while data := connection.recv(4096):
        connection.sendall(data)


def round_trips(instrument, lines, count):
    """In microseconds."""
    times = []
    for line in itertools.islice(lines, count):
        begin = time.perf_counter()
        instrument.query(line)
        times.append((time.perf_counter() - begin) * 1e6)
    return times


def measure_remote_control(desk):
    vantor = desk.start_vantor(stderr=subprocess.DEVNULL)
    listener = desk.enter_context(socket.create_server(("127.0.0.1", 0)))
    multiprocessing.Process(target=echo, args=[listener], daemon=True).start()
    settings = itertools.cycle([f"SOUR:FREQ {75e9 + step * 1e7:.0f};*OPC?" for step in range(3500)])

    with open_instrument(desk.allow_remote_control()) as ours, open_instrument(listener.getsockname()[1]) as bare:
        for what, lines, limit in ("*IDN?", itertools.repeat("*IDN?"), 1.5), ("SOUR:FREQ x;*OPC?", settings, 20):
            our_times, bare_times = [], []
            for _ in range(20):
                bare_times += round_trips(bare, lines, 200)
                our_times += round_trips(ours, lines, 200)
            report_ratio(f"{what} / loopback echo", statistics.median(our_times), statistics.median(bare_times), "us",
                         limit)

        before = processor_seconds(vantor)
        time.sleep(IDLE_SECONDS)
        report("idle processor use, %", (processor_seconds(vantor) - before) / IDLE_SECONDS * 100, 1)

        before = resident_mib(vantor)
        round_trips(ours, settings, SETTINGS)
        report(f"growth over {SETTINGS:,} settings, MiB", resident_mib(vantor) - before, 0.5)
        assert ours.query(":SYST:ERR?") == '0, "No error"'

    desk.close_window(MAIN_WINDOW)
    assert vantor.wait(BOUND) == 0


def measure_tuning_table(desk):
    desk.start_vantor(stderr=subprocess.DEVNULL)
    window = desk.open_configuration()
    desk.click(window, EXPAND)
    export = desk.data / "ORVValues.xls"
    begin = time.perf_counter()
    desk.click(window, PRINT)
    wait_for(export.exists, "the export file")
    elapsed = time.perf_counter() - begin
    frequencies = export.read_text().splitlines()[0].count("\t") - 1
    report(f"tuning table of {frequencies} frequencies, s", elapsed, 2, "with the mouse click")


def measure_trace(desk):
    figures = desk.run(desk.build / "bench" / "trace-benchmark", seconds=PROGRAM_SECONDS).split()
    first, last, growth, switched_off, formatted = map(float, figures)
    report_ratio("last / first 100,000 of a million traces", last, first, "ms", 1.5)
    report("growth over the last 500,000 traces, MiB", growth, 1)
    report_ratio("switched-off trace / formatting its text", switched_off, formatted, "ns", 0.1)


def measure_store(desk):
    figures = list(map(float, desk.run(desk.build / "bench" / "store-benchmark", seconds=PROGRAM_SECONDS).split()))
    for what, (reading, crc) in zip(("one byte", "random bytes"), (figures[0:2], figures[2:4])):
        report_ratio(f"damaged 256 kB flash, {what} / CRC-32", reading, crc, "ms", 100)
    twins, no_twins = figures[4:6]
    report_ratio("damaged 1 MiB flash, good twins / none", twins, no_twins, "ms", 1.25)
    reading, write_back = figures[6:8]
    report_ratio("full 13-sector flash, write-back / reading", write_back, reading, "ms", 13)
    full, ten_blocks = figures[8:10]
    report_ratio("full 13-sector flash / ten blocks, counter in place", full * 1e3, ten_blocks * 1e3, "us", 3)


def measure_progress_listener(desk):
    figures = desk.run(desk.build / "bench" / "progress-listener-benchmark", seconds=PROGRAM_SECONDS).split()
    large, small, near_bound, sixteenth = map(float, figures)
    report_ratio("unfinished event of 16 MiB / 1 MiB", large, small, "ms", 24)
    # Beyond its bound the listener drops an event and keeps no more of it, so only an event below the bound shows
    # whether each read searches the new bytes alone.
    report_ratio("event of 63 KiB / 4 KiB, in 1 KiB reads", near_bound * 1e3, sixteenth * 1e3, "us", 24)


def main(build):
    with Desk(build) as desk:
        desk.start_multiplier("dac", stdout=subprocess.DEVNULL)
        desk.start_generator("--quiet")
        measure_start(desk)
        measure_remote_control(desk)
    with Desk(build) as desk:
        desk.start_multiplier("wide")
        measure_tuning_table(desk)
        measure_trace(desk)
        measure_store(desk)
        measure_progress_listener(desk)


if __name__ == "__main__":
    main(*sys.argv[1:])
