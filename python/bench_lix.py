#!/usr/bin/env python3
"""Speed of the Python module lix against LixCalc, and of a thread pool against a loop.

    PYTHONPATH=build/python/module python3 python/bench_lix.py build/bin/LixCalc [examples]

1. The 400 generated data sets of bench_lixcalc (the fixed-load examples with other speeds and loads,
   every fourth the two-point variable-load example with its tables to compute): read and calculated
   through the module in this process, against one LixCalc --json run over the same files (names on
   standard input). Python's own start-up is not counted; LixCalc's is. Goal: at most 1.2 times.
2. 200 sweep-heavy data sets (variable loads: a 360-degree sweep each) calculated by a thread pool of 2
   against a loop. Goal: at least 1.6 times faster on 2 cores.
Medians of 11 repetitions, interleaved so that both sides of a comparison share the machine's load; the
CPU times (LixCalc's as a child process) and the cores the thread pool kept busy (CPU time over real
time) tell the module's own cost and the GIL released even when other work shares the machine.
"""
import concurrent.futures
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import resource
import time

import lix
from generated_sets import generate

REPEAT = 11


def child_cpu():
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime


def measure(runs):
    """Runs each of runs (name: (fn, cpu clock)) REPEAT times, interleaved so that they share the same
    load; returns {name: (median real time, median CPU time)}."""
    real = {n: [] for n in runs}
    cpu = {n: [] for n in runs}
    for _ in range(REPEAT):
        for name, (fn, clock) in runs.items():
            t, c = time.perf_counter(), clock()
            fn()
            real[name].append(time.perf_counter() - t)
            cpu[name].append(clock() - c)
    return {n: (statistics.median(real[n]), statistics.median(cpu[n])) for n in runs}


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

        batch = measure({"lixcalc": (lixcalc_run, child_cpu), "module": (module_run, time.process_time)})

        sweeps = []
        for i in range(200):
            d = variable.copy()
            d.requiredLife = variable.requiredLife * (0.5 + 0.005 * i)
            d.tableState = 0
            sweeps.append(d)
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            threads = measure({"loop": (lambda: [lix.calculate(d) for d in sweeps], time.process_time),
                               "pool": (lambda: list(pool.map(lix.calculate, sweeps)), time.process_time)})
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    print("lix module against its goals (medians of %d interleaved repetitions, load average %.1f):"
          % (REPEAT, os.getloadavg()[0]))
    (lr, lc), (mr, mc) = batch["lixcalc"], batch["module"]
    print("  400 generated files: module %.3f s, LixCalc --json in one run %.3f s: ratio %.2f (goal <= 1.2);"
          " CPU time %.3f s against %.3f s: ratio %.2f" % (mr, lr, mr / lr, mc, lc, mc / lc))
    (tl, cl), (tp, cp) = threads["loop"], threads["pool"]
    print("  200 variable-load sets: loop %.3f s, thread pool of 2 %.3f s: %.2f times faster (goal >= 1.6);"
          " cores kept busy (CPU time / real time) %.2f and %.2f" % (tl, tp, tl / tp, cl / tl, cp / tp))


if __name__ == "__main__":
    main()
