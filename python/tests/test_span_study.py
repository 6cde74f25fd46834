"""The example examples/span_study.py draws its PNG without a display and prints the best spans."""
import json
import os
import re
import subprocess
import sys

import lix

EXAMPLES = os.path.abspath(os.environ["LIX_EXAMPLES"])
SCRIPT = os.path.join(EXAMPLES, "span_study.py")


def test_span_study_draws_its_png_and_prints_the_best_span_of_lixcalc_best(tmp_path):
    png = tmp_path / "study.png"
    data_file = os.path.join(EXAMPLES, "helical_bevel_tapered_O.lix")
    # The module this test imports, wherever the example runs.
    env = dict(os.environ, MPLBACKEND="Agg", PYTHONPATH=os.path.dirname(os.path.abspath(lix.__file__)))
    run = subprocess.run([sys.executable, SCRIPT, data_file, "--from", "100", "--to", "260", "--png", str(png)],
                         env=env, capture_output=True, text=True, cwd=tmp_path)
    assert run.returncode == 0, run.stderr
    data = png.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n" and len(data) > 20000  # a picture with curves and text

    # The best spans printed are those of the C++ search, as LixCalc --best prints them.
    printed = dict(re.findall(r"best span, (conventional|reaction centres): ([0-9.]+) mm", run.stdout))
    best = subprocess.run([os.environ["LIXCALC"], "--best", "span=100:260", "--json", data_file],
                          capture_output=True, text=True)
    assert best.returncode == 0, best.stderr
    expected = json.loads(best.stdout)
    assert printed == {"conventional": "%.1f" % expected["conventional"]["span"],
                       "reaction centres": "%.1f" % expected["reactionCentres"]["span"]}
