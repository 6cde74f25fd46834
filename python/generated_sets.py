"""The generated data sets of the benchmarks and the tests, written as data files by the module lix."""
import os

import lix


def generate(folder, examples, count=400):
    """The data sets of bench_lixcalc: the fixed-load examples with other speeds and loads and, every
    fourth, the two-point variable-load example with another required life and ratio (tables to
    compute). Writes them into folder; returns their paths and the variable-load example."""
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
