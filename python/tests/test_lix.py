"""Tests of the Python module lix against LixCalc: same JSON, same report, same files, the right errors."""
import concurrent.futures
import json
import math
import os
import pickle
import pydoc
import re
import subprocess
import sys

import pytest

import lix

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from generated_sets import generate  # noqa: E402

LIXCALC = os.path.abspath(os.environ["LIXCALC"])
EXAMPLES = os.path.abspath(os.environ["LIX_EXAMPLES"])
EXAMPLE_FILES = sorted(os.path.join(EXAMPLES, f) for f in os.listdir(EXAMPLES) if f.endswith(".lix"))
HELICAL = os.path.join(EXAMPLES, "helical_bevel_tapered_O.lix")
VARIABLE = os.path.join(EXAMPLES, "variable_two_points.lix")


def lixcalc(*args, stdin=None):
    return subprocess.run([LIXCALC, *args], input=stdin, capture_output=True, text=True)


@pytest.fixture(scope="module")
def generated(tmp_path_factory):
    return generate(str(tmp_path_factory.mktemp("generated")), EXAMPLES)[0]


def data_file_bytes(path):
    with open(path, "rb") as f:
        return f.read()


# ---- calculate and report against LixCalc ------------------------------------------------------

def lixcalc_json(paths):
    """LixCalc --json of all paths in one run: {path: object without the key "file"}."""
    run = lixcalc("--json", "-", stdin="".join(p + "\n" for p in paths))
    out = {}
    for line in run.stdout.splitlines():
        obj = json.loads(line)
        out[obj.pop("file")] = obj
    assert len(out) == len(paths), run.stderr
    return out


def assert_same_json(result, expected):
    assert list(result) == list(expected)  # the same keys in the same order
    assert result == expected              # the same numbers, bit for bit (== on floats is exact)


def test_calculate_equals_lixcalc_json_on_examples_and_generated_sets(generated):
    paths = EXAMPLE_FILES + generated
    expected = lixcalc_json(paths)
    for p in paths:
        assert_same_json(lix.calculate(lix.read(p)), expected[p])
    # The tables of the sweep and the moments are there, not only the lives.
    assert any(expected[p]["variable"] for p in paths) and any(expected[p]["sections"] for p in paths)


def test_calculate_leaves_the_data_set_as_it_was():
    ds = lix.read(VARIABLE)
    before = ds.to_dict()
    result = lix.calculate(ds)
    assert ds.to_dict() == before
    assert result["variable"]["tableState"] == 2


@pytest.mark.parametrize("path", EXAMPLE_FILES[:] + ["generated:0", "generated:1", "generated:3"])
def test_report_equals_lixcalc_report(path, generated):
    if path.startswith("generated:"):
        path = generated[int(path.split(":")[1])]
    run = lixcalc("--report", path)
    assert run.returncode == 0, run.stderr
    assert lix.report(lix.read(path)) == run.stdout


def test_arithmetic_fault_carries_the_engines_reason(tmp_path):
    ds = lix.read(HELICAL)
    ds.speed = 0.0
    path = str(tmp_path / "fault.lix")
    ds.save(path)
    run = lixcalc("--json", path)
    assert run.returncode == 1
    with pytest.raises(lix.ArithmeticFault) as calc:
        lix.calculate(ds)
    assert run.stderr == "LixCalc: %s: %s\n" % (path, calc.value)
    with pytest.raises(lix.ArithmeticFault):
        lix.report(ds)
    assert issubclass(lix.ArithmeticFault, ArithmeticError)


# ---- files --------------------------------------------------------------------------------------

@pytest.mark.parametrize("example", EXAMPLE_FILES)
def test_save_read_round_trip_is_byte_identical_and_as_lixcalc_save(example, tmp_path):
    a, b, ref = (str(tmp_path / n) for n in ("a.lix", "b.lix", "ref.lix"))
    ds = lix.read(example)
    ds.save(a)
    lix.read(a).save(b)
    assert lixcalc("--save", ref, example).returncode == 0
    assert data_file_bytes(a) == data_file_bytes(b) == data_file_bytes(ref)
    assert lix.read(a) == lix.read(ref)


def test_values_set_in_python_survive_save_and_read(tmp_path):
    ds = lix.read(VARIABLE)
    ds.span = 123.456789012345
    ds.sigla = "Variante à 30°, n=1450"
    ds.bearingName[1] = "6308-2Z/C3"
    ds.loadParam[1 + 6 * (2 - 1)] = 271.5  # alfa_k of point 1
    path = str(tmp_path / "v.lix")
    ds.save(path)
    back = lix.read(path)
    assert (back.span, back.sigla, back.bearingName[1], back.loadParam[7]) == \
        (123.456789012345, ds.sigla, "6308-2Z/C3", 271.5)


def test_save_replaces_the_file_and_leaves_no_temporary(tmp_path):
    path = tmp_path / "x.lix"
    path.write_bytes(b"old")
    lix.read(HELICAL).save(path)  # a path-like object
    assert data_file_bytes(str(path)) == data_file_bytes(HELICAL)
    assert os.listdir(tmp_path) == ["x.lix"]


# Indices as the data file counts them: (field, index, line of the file, item of the line), 1-based.
FILE_PLACES = [
    ("span", None, 1, 8), ("speed", None, 1, 9), ("sectionCount", None, 2, 1),
    ("sectionZ", 9, 4, 1), ("sectionZ", 14, 9, 1), ("loadKind", 1, 10, 1), ("loadKind", 6, 15, 1),
    ("bearingData", 1, 16, 1), ("bearingData", 16, 31, 1),
    ("loadParam", 1, 32, 1), ("loadComp", 1, 32, 2), ("loadParam", 42, 73, 1), ("loadComp", 42, 73, 2),
    ("requiredLife", None, 76, 6), ("varLoad1", 0, 78, 1), ("varLoad2", 73, 151, 2),
    ("varLifeS", 0, 152, 1), ("varLifeT", 73, 225, 2),
]


@pytest.mark.parametrize("field,index,line,item", FILE_PLACES)
def test_indexed_fields_count_as_the_data_file(field, index, line, item):
    ds = lix.read(VARIABLE)
    text = data_file_bytes(VARIABLE).decode("cp1252").split("\r\n")
    value = getattr(ds, field) if index is None else getattr(ds, field)[index]
    assert value == float(text[line - 1].split(",")[item - 1])


def test_fields_views_and_dicts():
    ds = lix.read(HELICAL)
    view = ds.loadParam
    assert (len(view), view.first, view.last, len(ds.varLoad1), ds.varLoad1.first) == (42, 1, 42, 74, 0)
    view[1] = 12.5  # a live view: writes into the data set
    assert ds.loadParam[1] == 12.5 and list(ds.loadParam)[0] == 12.5 == ds.to_dict()["loadParam"][0]
    ds.loadKind = [0, 0, 1, 2, 3, 4]
    assert ds.loadKind.tolist() == [0, 0, 1, 2, 3, 4]
    with pytest.raises(IndexError):
        ds.loadKind[0]
    with pytest.raises(IndexError):
        ds.varLifeT[74]
    d = ds.to_dict()
    assert list(d) == list(lix.DataSet.fields) and lix.DataSet.from_dict(d) == ds
    assert lix.DataSet.from_dict({}) == lix.DataSet()
    assert json.loads(json.dumps(d)) == d  # plain Python objects
    with pytest.raises(KeyError, match="spann"):
        lix.DataSet.from_dict({"spann": 100.0})


# ---- bad values and bad files -------------------------------------------------------------------

# (field, index or None, value, exception)
BAD_VALUES = [
    ("arrangement", None, 6, ValueError), ("arrangement", None, -1, ValueError),
    ("loadCount", None, 7, ValueError), ("clearanceS", None, 1, ValueError), ("clearanceT", None, 5, ValueError),
    ("variableCount", None, 3, ValueError), ("tableState", None, -2, ValueError),
    ("angleStep", None, 40000, ValueError), ("geometryDone", None, 2, ValueError),
    ("span", None, -1.0, ValueError), ("span", None, math.nan, ValueError), ("speed", None, math.inf, ValueError),
    ("coaxialLoad", None, -math.inf, ValueError), ("requiredLife", None, -5, ValueError),
    ("sigla", None, 'dice "ciao"', ValueError), ("sigla", None, "due\nrighe", ValueError),
    ("sigla", None, "Łódź", ValueError),  # not in Windows-1252
    ("loadKind", 2, 7, ValueError), ("loadParam", 3, math.nan, ValueError), ("bearingName", 1, 'a"b', ValueError),
    ("varLoad1", 0, math.inf, ValueError),
    ("span", None, "100", TypeError), ("loadCount", None, 2.0, TypeError), ("sigla", None, 5, TypeError),
    ("loadParam", 1, None, TypeError),
]


@pytest.mark.parametrize("field,index,value,error", BAD_VALUES)
def test_bad_values_are_refused_naming_the_field(field, index, value, error):
    ds = lix.read(HELICAL)
    before = ds.to_dict()
    name = field if index is None else "%s[%d]" % (field, index)
    with pytest.raises(error, match="^" + re.escape(name) + ":"):
        if index is None:
            setattr(ds, field, value)
        else:
            getattr(ds, field)[index] = value
    assert ds.to_dict() == before
    # The same value through from_dict and through a whole sequence.
    d = dict(before)
    if index is None:
        d[field] = value
    else:
        seq = list(d[field])
        seq[index - getattr(ds, field).first] = value
        d[field] = seq
        with pytest.raises(error, match=r"^%s\[" % field):
            setattr(ds, field, seq)
    with pytest.raises(error, match=r"^%s\b" % field):
        lix.DataSet.from_dict(d)


def test_good_edge_values_are_taken():
    ds = lix.DataSet()
    ds.clearanceS, ds.clearanceT, ds.tableState, ds.arrangement = 0, 4, -1, 5
    ds.sigla = "Prova € àèìòù ß"  # Windows-1252 has them all
    ds.span = 250  # an int is a number
    assert (ds.clearanceT, ds.sigla, ds.span) == (4, "Prova € àèìòù ß", 250.0)
    with pytest.raises(ValueError, match="^loadParam: 42 elements"):
        ds.loadParam = [0.0] * 41


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)
    return path


def truncated_example(path):
    lines = data_file_bytes(HELICAL).split(b"\r\n")
    return write(path, b"\r\n".join(lines[:40]) + b"\r\n")


def bad_number_on_line_20(path):
    lines = data_file_bytes(HELICAL).split(b"\r\n")
    lines[19] = b"dodici"
    return write(path, b"\r\n".join(lines))


# (what, make the file, exception, text in the message)
BAD_FILES = [
    ("missing", lambda p: p, FileNotFoundError, "No such file"),
    ("folder", lambda p: (os.mkdir(p), p)[1], IsADirectoryError, "Is a directory"),
    ("empty", lambda p: write(p, b""), lix.DataFileError, "line 1"),
    ("text", lambda p: write(p, b"not a data file\n"), lix.DataFileError, "line 1"),
    ("truncated", truncated_example, lix.DataFileError, "line 41"),
    ("bad number", bad_number_on_line_20, lix.DataFileError, "line 20"),
]


@pytest.mark.parametrize("what,make,error,text", BAD_FILES, ids=[b[0] for b in BAD_FILES])
def test_bad_files_raise_oserror_or_the_readers_message(what, make, error, text, tmp_path):
    path = make(str(tmp_path / "bad.lix"))
    with pytest.raises(error, match=text) as raised:
        lix.read(path)
    if error is lix.DataFileError:
        # The reader's message is the one LixCalc prints.
        run = lixcalc("--json", path)
        assert run.returncode == 2
        assert run.stderr == "LixCalc: %s: %s\n" % (path, raised.value)
        assert raised.value.path == path


@pytest.mark.parametrize("target", ["missing/x.lix", "."])
def test_save_that_cannot_write_raises_oserror(target, tmp_path):
    with pytest.raises(OSError):
        lix.read(HELICAL).save(str(tmp_path / target))


# ---- threads, processes, pickling ---------------------------------------------------------------

def test_a_thread_pool_gives_the_results_of_a_loop(generated):
    sets = [lix.read(p) for p in generated]
    loop = [lix.calculate(d) for d in sets]
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        assert list(pool.map(lix.calculate, sets)) == loop
        assert list(pool.map(lix.report, sets[:24])) == [lix.report(d) for d in sets[:24]]


def test_pickled_data_sets_come_back_equal_and_travel_to_processes(generated):
    sets = [lix.read(p) for p in EXAMPLE_FILES + generated[:8]]
    odd = lix.read(HELICAL)
    odd.sectionZ[1] = 7.25  # a work slot, not in the file
    odd.bearingName[5] = "descrizione"
    sets.append(odd)
    for d in sets:
        assert pickle.loads(pickle.dumps(d)) == d
    assert pickle.loads(pickle.dumps(odd)).sectionZ[1] == 7.25
    with concurrent.futures.ProcessPoolExecutor(2) as pool:
        assert list(pool.map(lix.calculate, sets)) == [lix.calculate(d) for d in sets]


# ---- documentation ------------------------------------------------------------------------------

def test_everything_public_has_a_docstring():
    assert pydoc.render_doc(lix)
    names = [n for n in dir(lix) if not n.startswith("_")]
    for n in names:
        assert getattr(lix, n).__doc__, n
    for n in lix.DataSet.fields + ("save", "to_dict", "from_dict", "copy"):
        assert getattr(lix.DataSet, n).__doc__, n


# ---- design studies -----------------------------------------------------------------------------
# lix.vary, lix.duty and lix.best_span give the objects LixCalc --vary, --duty and --best print with
# --json: the same keys in the same order and the same numbers, bit for bit.

WORM = os.path.join(EXAMPLES, "worm_angular_contact.lix")
GENERIC = os.path.join(EXAMPLES, "generic_deep_groove.lix")
PLAIN = os.path.join(EXAMPLES, "plain_bearings.lix")
DUTY = os.path.join(EXAMPLES, "duty", "gearbox.csv")

VARY_CASES = [  # file, NAME=FROM:TO:STEP
    (HELICAL, "span=100:260:20"),
    (HELICAL, "alfa2=0:180:45"),
    (HELICAL, "Mt1=0:300:100"),
    (WORM, "speed=0:2000:1000"),  # speed 0: a row marked with the fault, and the study goes on
    (GENERIC, "coaxialLoad=-2000:2000:1000"),
    (VARIABLE, "z2=0:99:33"),  # variable loads: the smallest admissible loads of the tables
    (VARIABLE, "span=0.1:0.3:0.1"),  # values a data file stores to 15 digits (0.30000000000000004)
]


@pytest.mark.parametrize("path,spec", VARY_CASES)
def test_vary_rows_equal_lixcalc_vary_json(path, spec):
    run = lixcalc("--vary", spec, "--json", path)
    assert run.returncode == 0, run.stderr
    expected = [json.loads(line) for line in run.stdout.splitlines()]
    name = spec.split("=")[0]
    ds = lix.read(path)
    before = ds.to_dict()
    rows = lix.vary(ds, name, [row["value"] for row in expected])
    assert len(rows) == len(expected)
    for row, want in zip(rows, expected):
        assert_same_json(row, want)
    assert ds.to_dict() == before
    # Each row is the calculation of the data set with the value set, as a single run.
    for row in rows:
        variant = ds.copy()
        if name in ("span", "speed", "coaxialLoad"):
            setattr(variant, name, row["value"])
        else:
            point, p = int(name[-1]), {"z": 1, "alfa": 2, "Mt": 3}[name[:-1]]
            variant.loadParam[point + 6 * (p - 1)] = row["value"]
        if not row["ok"]:
            with pytest.raises(lix.ArithmeticFault):
                lix.calculate(variant)
            continue
        single = lix.calculate(variant)
        assert row["totalAxialLoad"] == single["totalAxialLoad"]
        for method in ("conventional", "reactionCentres"):
            if row[method] is None:
                assert single[method] is None
            else:
                assert row[method] == {key: single[method][key] for key in row[method]}


VARY_REFUSALS = [  # file, name, values, error, what the message says
    (PLAIN, "z3", [0, 5], ValueError, "no point 3"),
    (GENERIC, "Mt1", [0, 5], ValueError, "generic load"),
    (VARIABLE, "alfa1", [0, 90], ValueError, "variable load"),
    (PLAIN, "speed", [500], ValueError, "plain bearings"),
    (HELICAL, "z7", [1], ValueError, "unknown parameter z7"),
    (HELICAL, "span", [120, math.nan], ValueError, "values[1]"),
    (HELICAL, "span", [math.inf], ValueError, "values[0]"),
    (HELICAL, "span", ["120"], TypeError, "values[0]"),
    (HELICAL, b"span", [120], TypeError, "name"),
]


@pytest.mark.parametrize("path,name,values,error,says", VARY_REFUSALS)
def test_vary_refuses_what_lixcalc_refuses(path, name, values, error, says):
    with pytest.raises(error, match=re.escape(says)):
        lix.vary(lix.read(path), name, values)


def test_vary_takes_any_iterable_and_no_values():
    ds = lix.read(HELICAL)
    assert lix.vary(ds, "span", iter([150.0])) == lix.vary(ds, "span", (150,))
    assert lix.vary(ds, "span", []) == []


def duty_stages(csv_path):
    """The stages of a duty-cycle file as lix.duty takes them: (data set, share, file as written)."""
    stages = []
    folder = os.path.dirname(csv_path)
    with open(csv_path) as f:
        for line in f:
            line = line.split("#")[0].strip()
            if not line or line == "file,share":
                continue
            name, share = (cell.strip() for cell in line.split(","))
            stages.append((lix.read(os.path.join(folder, name)), float(share), name))
    return stages


def test_duty_equals_lixcalc_duty_json_on_the_gearbox():
    run = lixcalc("--duty", DUTY, "--json")
    assert run.returncode == 0, run.stderr
    expected = json.loads(run.stdout)
    stages = duty_stages(DUTY)
    result = lix.duty(stages)
    assert result["dutyCycle"] is None
    expected["dutyCycle"] = None
    assert_same_json(result, expected)
    # Without names the stages have no file; a list of lists does as well as tuples.
    unnamed = lix.duty([[d, share] for d, share, _ in stages])
    assert [s["file"] for s in unnamed["stages"]] == [None, None, None]
    assert unnamed["combined"] == expected["combined"]


def stages_with(change):
    """The gearbox's stages, changed by change(stages) -> stages."""
    return change(duty_stages(DUTY))


def speed_zero(stages):
    stages[2][0].speed = 0
    return stages


DUTY_REFUSALS = [  # what, the stages, error, what the message says
    ("shares of 90 %", lambda s: [s[0], s[1]], ValueError, "add up to 90"),
    ("a share of 0", lambda s: [s[0], (s[1][0], 0.0, s[1][2]), (s[2][0], 40.0, s[2][2])], ValueError,
     "stage 2 (stage_light.lix): the share is not above 0"),
    ("other bearings", lambda s: [s[0], (lix.read(WORM), 40.0, "worm.lix")], ValueError,
     "stage 2 (worm.lix): the bearings differ from those of stage 1 (stage_nominal.lix)"),
    ("variable loads", lambda s: [(lix.read(VARIABLE), 100.0)], ValueError, "stage 1: a data set with variable"),
    ("plain bearings", lambda s: [(lix.read(PLAIN), 100.0)], ValueError, "plain bearings"),
    ("no stage", lambda s: [], ValueError, "no load stage"),
    ("a fault in stage 3", speed_zero, lix.ArithmeticFault, "stage 3 (stage_peak.lix): errore aritmetico"),
    ("not a data set", lambda s: [(DUTY, 100.0)], TypeError, "stages[0][0]"),
    ("no share", lambda s: [(s[0][0],)], TypeError, "stages[0]"),
    ("a share that is no number", lambda s: [(s[0][0], "100")], TypeError, "stages[0] share"),
    ("a name that is no text", lambda s: [(s[0][0], 100.0, 7)], TypeError, "stages[0] name"),
]


@pytest.mark.parametrize("what,change,error,says", DUTY_REFUSALS, ids=[r[0] for r in DUTY_REFUSALS])
def test_duty_refusals_and_faults_name_the_stage(what, change, error, says):
    with pytest.raises(error, match=re.escape(says)):
        lix.duty(stages_with(change))


BEST_CASES = [  # file, FROM, TO
    (HELICAL, 100, 260),
    (HELICAL, 100, 120),  # the best at the upper end
    (WORM, 50, 400),
    (GENERIC, 50, 400),
]


@pytest.mark.parametrize("path,lo,hi", BEST_CASES)
def test_best_span_equals_lixcalc_best_json(path, lo, hi):
    run = lixcalc("--best", "span=%g:%g" % (lo, hi), "--json", path)
    assert run.returncode == 0, run.stderr
    expected = json.loads(run.stdout)
    expected["file"] = None
    assert_same_json(lix.best_span(lix.read(path), lo, hi), expected)


BEST_REFUSALS = [  # file, FROM, TO, what the message says
    (PLAIN, 50, 400, "plain bearings"),
    (VARIABLE, 50, 400, "variable loads"),
    (HELICAL, 200, 100, "0 < FROM < TO"),
    (HELICAL, 0, 100, "0 < FROM < TO"),
    (HELICAL, 100, math.nan, "hi"),
]


@pytest.mark.parametrize("path,lo,hi,says", BEST_REFUSALS)
def test_best_span_refusals(path, lo, hi, says):
    with pytest.raises(ValueError, match=re.escape(says)):
        lix.best_span(lix.read(path), lo, hi)


def test_studies_in_a_thread_pool_give_the_results_of_a_loop():
    sets = [lix.read(p) for p in (HELICAL, WORM, GENERIC)] * 4
    spans = [100 + 2 * k for k in range(40)]
    loop = [lix.vary(d, "span", spans) for d in sets]
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        assert list(pool.map(lambda d: lix.vary(d, "span", spans), sets)) == loop
        assert list(pool.map(lambda d: lix.best_span(d, 50, 400), sets)) == [lix.best_span(d, 50, 400) for d in sets]
