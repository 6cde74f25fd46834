#!/usr/bin/env python3
"""How the bearing lives change with the span: LhS and LhT of both methods against the span, as a PNG.

    python3 examples/span_study.py [DATA_FILE] [--from MM] [--to MM] [--steps N] [--png OUT]

Reads a data file (by default the bevel-helical intermediate shaft of this folder), calculates it for
spans from FROM to TO (by default 0.6 and 1.6 times its own span), draws the lives with a logarithmic
axis with matplotlib, and prints the span that gives the largest smaller life for each method, as
LixCalc --best span=FROM:TO finds it.
Needs the module lix (built with Lix; PYTHONPATH=build/python/module when it is not installed).
"""
import argparse
import math
import os

import matplotlib

matplotlib.use(os.environ.get("MPLBACKEND", "Agg"))
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.ticker import FuncFormatter, LogLocator  # noqa: E402

import lix  # noqa: E402

METHODS = (("conventional", "conventional", "-"), ("reactionCentres", "reaction centres", "--"))


def lives_over_spans(ds, spans):
    """For each span the lives {method: (LhS, LhT)}, from one variant study (lix.vary, the rows of
    LixCalc --vary); a span whose calculation faults, or a method that does not apply, gives NaN."""
    return [{key: (row[key]["LhS"], row[key]["LhT"]) if row["ok"] and row[key] else (math.nan, math.nan)
             for key, _, _ in METHODS}
            for row in lix.vary(ds, "span", spans)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("data_file", nargs="?", default=os.path.join(here, "helical_bevel_tapered_O.lix"))
    parser.add_argument("--from", dest="lo", type=float, help="smallest span, mm")
    parser.add_argument("--to", dest="hi", type=float, help="largest span, mm")
    parser.add_argument("--steps", type=int, default=101, help="number of spans (101)")
    parser.add_argument("--png", default="span_study.png", help="the picture (span_study.png)")
    args = parser.parse_args()

    ds = lix.read(args.data_file)
    lo = args.lo if args.lo is not None else 0.6 * ds.span
    hi = args.hi if args.hi is not None else 1.6 * ds.span
    spans = [lo + (hi - lo) * k / (args.steps - 1) for k in range(args.steps)]
    rows = lives_over_spans(ds, spans)
    # The best span as LixCalc --best span=LO:HI finds it (a scan, then every 0.1 mm), not the best
    # of the plotted points; None for a method that does not apply.
    try:
        best = lix.best_span(ds, lo, hi)
    except (ValueError, lix.ArithmeticFault) as e:  # plain bearings, variable loads, no span calculates
        print("no best span: %s" % e)
        best = {}

    fig, ax = plt.subplots(figsize=(8, 5), dpi=100)
    for key, label, style in METHODS:
        if all(math.isnan(r[key][0]) for r in rows):
            continue  # plain bearings, or no reaction centres
        ax.plot(spans, [r[key][0] for r in rows], style, color="tab:blue", label="LhS, " + label)
        ax.plot(spans, [r[key][1] for r in rows], style, color="tab:red", label="LhT, " + label)
        found = best.get(key)
        if found and found["span"] is not None:
            ax.plot([found["span"]], [min(found["LhS"], found["LhT"])], "o" if style == "-" else "s",
                    color="black", markersize=4, fillstyle="full" if style == "-" else "none",
                    label="best span, %s: %.1f mm" % (label, found["span"]))
    ax.axvline(ds.span, color="grey", linewidth=0.8)
    ax.annotate("file: %g mm" % ds.span, (ds.span, 0.02), xycoords=("data", "axes fraction"),
                rotation=90, ha="right", fontsize=8, color="grey")
    ax.set_yscale("log")
    ax.yaxis.set_minor_locator(LogLocator(subs=(2, 3, 5)))
    ax.yaxis.set_major_formatter(FuncFormatter(lambda v, _: "%g" % v))
    ax.yaxis.set_minor_formatter(FuncFormatter(lambda v, _: "%g" % v))
    ax.set_xlabel("span l [mm]")
    ax.set_ylabel("life [h]")
    ax.set_title(ds.sigla or os.path.basename(args.data_file), fontsize=10)
    ax.grid(True, which="both", linewidth=0.3)
    ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(args.png)

    print("%s: %d spans from %g to %g mm -> %s" % (os.path.basename(args.data_file), len(spans), lo, hi, args.png))
    for key, label, _ in METHODS:
        found = best.get(key)
        if found and found["span"] is not None:
            edge = " (at the %s end of the range)" % found["atEnd"] if found["atEnd"] else ""
            print("best span, %s: %.1f mm (LhS %.0f h, LhT %.0f h)%s"
                  % (label, found["span"], found["LhS"], found["LhT"], edge))


if __name__ == "__main__":
    main()
