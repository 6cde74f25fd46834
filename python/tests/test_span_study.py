"""The example examples/span_study.py draws its PNG without a display and prints the best spans."""
import os
import re
import subprocess
import sys

import lix

EXAMPLES = os.path.abspath(os.environ["LIX_EXAMPLES"])
SCRIPT = os.path.join(EXAMPLES, "span_study.py")


def test_span_study_draws_its_png_and_prints_the_best_span(tmp_path):
    png = tmp_path / "study.png"
    # The module this test imports, wherever the example runs.
    env = dict(os.environ, MPLBACKEND="Agg", PYTHONPATH=os.path.dirname(os.path.abspath(lix.__file__)))
    run = subprocess.run([sys.executable, SCRIPT, "--png", str(png)], env=env, capture_output=True, text=True,
                         cwd=tmp_path)
    assert run.returncode == 0, run.stderr
    data = png.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n" and len(data) > 20000  # a picture with curves and text

    best = dict(re.findall(r"best span, (conventional|reaction centres): ([0-9.]+) mm", run.stdout))
    assert set(best) == {"conventional", "reaction centres"}
    # The best span is no worse than the file's own span, for the method it is best for.
    ds = lix.read(os.path.join(EXAMPLES, "helical_bevel_tapered_O.lix"))
    own = lix.calculate(ds)["conventional"]
    variant = ds.copy()
    variant.span = float(best["conventional"])
    there = lix.calculate(variant)["conventional"]
    assert min(there["LhS"], there["LhT"]) >= min(own["LhS"], own["LhT"])
    assert 0.6 * ds.span <= variant.span <= 1.6 * ds.span
