#!/usr/bin/env python3
"""Speed of the Python module lix against LixCalc, and of a thread pool against a loop.

    PYTHONPATH=build/python/module python3 python/bench_lix.py build/bin/LixCalc [examples]

1. The 400 generated data sets of bench_lixcalc (the fixed-load examples with other speeds and loads,
   every fourth the two-point variable-load example with its tables to compute): read and calculated
   through the module in this process, against one LixCalc --json run over the same files (names on
   standard input). Python's own start-up is not counted; LixCalc's is. Goal: at most 1.2 times.
2. 200 sweep-heavy data sets (variable loads: a 360-degree sweep each) calculated by a thread pool of 2
   against a loop. Goal: at least 1.6 times faster on 2 cores.
Medians of 11 repetitions, real time; the cores the thread pool kept busy (CPU time over real time)
show the GIL released even when other work shares the machine.
"""
import concurrent.futures
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import lix

REPEAT = 11


def generate(folder, examples, count=400):
    fixed = [lix.read(os.path.join(examples, n)) for n in (
        "helical_bevel_tapered_O.lix", "worm_angular_contact.lix", "generic_deep_groove.lix",
        "plain_bearings.lix", "older_format.lix")]
    variable = lix.read(os.path.join(examples, "variable_two_points.lix"))
    paths = []
    for i in range(count):
        if i % 4 == 0:
            d = variable.copy()
            d.requiredLife = variable.requiredLife * (0.5 + 0.05 * (i % 10))
            d.variableRatio = variable.variableRatio * (0.8 + 0.04 * (i % 11))
            d.tableState = 0
        else:
            d = fixed[i % len(fixed)].copy()
            d.speed *= 1 + 0.05 * (i % 13)
            for n in range(1, 43):
                d.loadComp[n] *= 1 + 0.02 * (i % 7)
        path = os.path.join(folder, "shaft%03d.lix" % i)
        d.save(path)
        paths.append(path)
    return paths, variable


def median_time(fn, cpu=None):
    """Median real time of fn; with a list cpu, the median of process CPU time over real time is
    appended to it (the cores the process kept busy)."""
    times, cores = [], []
    for _ in range(REPEAT):
        t, c = time.perf_counter(), time.process_time()
        fn()
        times.append(time.perf_counter() - t)
        cores.append((time.process_time() - c) / times[-1])
    if cpu is not None:
        cpu.append(statistics.median(cores))
    return statistics.median(times)


def main():
    lixcalc = sys.argv[1]
    examples = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "examples")
    folder = tempfile.mkdtemp(prefix="lix-pybench-")
    try:
        paths, variable = generate(folder, examples)
        names = "".join(p + "\n" for p in paths)

        def lixcalc_run():
            subprocess.run([lixcalc, "--json", "-"], input=names, text=True, stdout=subprocess.DEVNULL, check=True)

        def module_run():
            for p in paths:
                lix.calculate(lix.read(p))

        t_lixcalc = median_time(lixcalc_run)
        t_module = median_time(module_run)

        sweeps = []
        for i in range(200):
            d = variable.copy()
            d.requiredLife = variable.requiredLife * (0.5 + 0.005 * i)
            d.tableState = 0
            sweeps.append(d)
        cores = []
        t_loop = median_time(lambda: [lix.calculate(d) for d in sweeps], cores)
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            t_pool = median_time(lambda: list(pool.map(lix.calculate, sweeps)), cores)
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    print("lix module against its goals (medians of %d repetitions, real time, load average %.1f):"
          % (REPEAT, os.getloadavg()[0]))
    print("  400 generated files: module %.3f s, LixCalc --json in one run %.3f s, ratio %.2f (goal <= 1.2)"
          % (t_module, t_lixcalc, t_module / t_lixcalc))
    print("  200 variable-load sets: loop %.3f s, thread pool of 2 %.3f s, %.2f times faster (goal >= 1.6)"
          % (t_loop, t_pool, t_loop / t_pool))
    print("  cores kept busy (CPU time / real time): loop %.2f, thread pool %.2f" % tuple(cores))


if __name__ == "__main__":
    main()
