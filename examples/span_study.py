#!/usr/bin/env python3
"""How the bearing lives change with the span: LhS and LhT of both methods against the span, as a PNG.

    python3 examples/span_study.py [DATA_FILE] [--from MM] [--to MM] [--steps N] [--png OUT]

Reads a data file (by default the bevel-helical intermediate shaft of this folder), calculates it for
spans from FROM to TO (by default 0.6 and 1.6 times its own span), draws the lives with a logarithmic
axis with matplotlib, and prints the span that gives the largest smaller life for each method.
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
    """For each span the lives {method: (LhS, LhT)}; a span whose calculation faults gives NaN."""
    rows = []
    for span in spans:
        variant = ds.copy()
        variant.span = span
        try:
            result = lix.calculate(variant)
        except lix.ArithmeticFault:
            result = {}
        rows.append({key: (result[key]["LhS"], result[key]["LhT"]) if result.get(key) else (math.nan, math.nan)
                     for key, _, _ in METHODS})
    return rows


def best_span(spans, rows, method):
    """The span with the largest smaller life of the two bearings, and that life."""
    candidates = [(min(r[method]), s) for s, r in zip(spans, rows) if not math.isnan(min(r[method]))]
    if not candidates:
        return None, None
    life, span = max(candidates, key=lambda c: (c[0], -c[1]))
    return span, life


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

    fig, ax = plt.subplots(figsize=(8, 5), dpi=100)
    for key, label, style in METHODS:
        if all(math.isnan(r[key][0]) for r in rows):
            continue  # plain bearings, or no reaction centres
        ax.plot(spans, [r[key][0] for r in rows], style, color="tab:blue", label="LhS, " + label)
        ax.plot(spans, [r[key][1] for r in rows], style, color="tab:red", label="LhT, " + label)
        span, life = best_span(spans, rows, key)
        if span is not None:
            ax.plot([span], [life], "o" if style == "-" else "s", color="black", markersize=4,
                    fillstyle="full" if style == "-" else "none",
                    label="best span, %s: %.1f mm" % (label, span))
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
        span, life = best_span(spans, rows, key)
        if span is not None:
            edge = " (at an end of the range)" if span in (spans[0], spans[-1]) else ""
            print("best span, %s: %.1f mm (smaller life %.0f h)%s" % (label, span, life, edge))


if __name__ == "__main__":
    main()
