// The Python module lix: data sets, their files, the calculation and the report of Lix.
#include "Bridge.h"
#include "JsonToPython.h"
#include "ProjectData.h"

#include <pybind11/eval.h>
#include <pybind11/pybind11.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace py = pybind11;

namespace lix::python {

namespace {

// ---- Values and their ranges ---------------------------------------------------

// What a field accepts, checked whenever Python sets it.
struct Range {
    // IntRange uses lo and hi as inclusive bounds, and Clearance allows 0 or 2..4. The other kinds
    // leave lo and hi at 0 and ignore them.
    enum Kind { Int16, IntRange, Clearance, Finite, NonNegative, Text } kind;
    int lo = 0, hi = 0;
    // The text appears both in ValueError messages and at the end of each property's docstring, so
    // it states the accepted values in words a Python user reads.
    std::string describe() const
    {
        switch (kind) {
        case Int16: return "an integer in -32768..32767";
        case IntRange: return "an integer in " + std::to_string(lo) + ".." + std::to_string(hi);
        case Clearance: return "0 (not given) or 2..4";
        case Finite: return "a finite number";
        case NonNegative: return "a finite number >= 0";
        case Text: return "a text";
        }
        return {};
    }
};

// Shared ranges for defineFields. ints(0, 6) makes the IntRange used for counts and kinds; with
// it, loadCount accepts 0 through 6.
constexpr Range kInt16{Range::Int16};
constexpr Range kFlag{Range::IntRange, 0, 1};
constexpr Range kFinite{Range::Finite};
constexpr Range kNonNegative{Range::NonNegative};
constexpr Range kText{Range::Text};
constexpr Range ints(int lo, int hi) { return {Range::IntRange, lo, hi}; }

[[noreturn]] void outOfRange(const std::string& field, const std::string& value, const Range& r)
{
    throw py::value_error(field + ": " + value + " is out of range (" + r.describe() + ")");
}

// Accepts an int or any object with __index__, but not a float, so 2.0 raises TypeError while True
// passes as 1. The value must first fit the Integer type, then the range. For clearanceS, 3 is
// kept, and 1 raises "clearanceS: 1 is out of range (0 (not given) or 2..4)".
Integer toInteger(const std::string& field, const py::handle& v, const Range& r)
{
    if (!PyLong_Check(v.ptr()) && !PyIndex_Check(v.ptr()))
        throw py::type_error(field + ": an integer is required, not " + std::string(py::str(v.get_type().attr("__name__"))));
    const py::object asInt = py::reinterpret_steal<py::object>(PyNumber_Index(v.ptr()));
    if (!asInt)
        throw py::error_already_set();
    int overflow = 0;
    // A Python int beyond long long sets overflow instead of raising, so 10**30 ends in the same
    // ValueError as any out-of-range value rather than in OverflowError.
    const long long n = PyLong_AsLongLongAndOverflow(asInt.ptr(), &overflow);
    const bool fits = overflow == 0 && n >= std::numeric_limits<Integer>::min() && n <= std::numeric_limits<Integer>::max();
    const bool inRange = fits && (r.kind != Range::IntRange || (n >= r.lo && n <= r.hi)) &&
                         (r.kind != Range::Clearance || n == 0 || (n >= 2 && n <= 4));
    if (!inRange)
        outOfRange(field, std::string(py::str(v)), r);
    return static_cast<Integer>(n);
}

// bool is refused outright even though it is an int, while anything with __float__, a Decimal for
// example, is accepted. PyFloat_AsDouble signals failure only by -1.0 with an error set, such as
// OverflowError for an int too big for a double. That error is passed on as it stands.
double toReal(const std::string& field, const py::handle& v, const Range& r)
{
    if (PyBool_Check(v.ptr()) || !(PyFloat_Check(v.ptr()) || PyLong_Check(v.ptr()) || PyIndex_Check(v.ptr()) ||
                                   py::hasattr(v, "__float__")))
        throw py::type_error(field + ": a number is required, not " + std::string(py::str(v.get_type().attr("__name__"))));
    const double x = PyFloat_AsDouble(v.ptr());
    if (x == -1.0 && PyErr_Occurred())
        throw py::error_already_set();
    // NaN and the infinities are refused for every real field. NonNegative also refuses -0.5, but
    // lets -0.0 through, since -0.0 < 0 is false.
    if (!std::isfinite(x) || (r.kind == Range::NonNegative && x < 0))
        outOfRange(field, std::string(py::repr(v)), r);
    return x;
}

// Only a str is taken, never bytes. The storableText rules are checked here, so a checked
// assignment of a text with a double quote, a line break or a character outside Windows-1252
// leaves the field unchanged.
std::string toText(const std::string& field, const py::handle& v)
{
    if (!PyUnicode_Check(v.ptr()))
        throw py::type_error(field + ": a str is required, not " + std::string(py::str(v.get_type().attr("__name__"))));
    std::string s = v.cast<std::string>();
    std::string why;
    if (!storableText(s, why))
        throw py::value_error(field + ": " + std::string(py::repr(v)) + " cannot be stored in a data file (" + why + ")");
    return s;
}

// A value read back from a pickle: only its type is checked, since a data set
// read from a file may hold anything the file held.
Integer rawInteger(const std::string& field, const py::handle& v) { return toInteger(field, v, kInt16); }
// Converts through pybind11's own float cast without the finite or sign checks, so a pickled NaN
// or negative value comes back as it was stored.
double rawReal(const py::handle& v) { return v.cast<double>(); }

// ---- Indexed fields ------------------------------------------------------------

// A live view of an indexed field of a data set: indexed as the data set
// counts its elements (from 1, the angular tables from 0); setting an element
// writes into the data set.
template <class T>
struct FieldView {
    // Holding the DataSet's Python object keeps the C++ data set, and so items, alive as long as
    // the view is referenced.
    py::object owner;  // keeps the data set alive
    T* items;          // element `first`
    int first, last;
    const char* name;
    Range range;

    // Maps a data-set index to the offset from items: with first 1, index 3 is items[2] and index
    // 0 raises IndexError. Negative indices are not counted from the end, as a list's are.
    std::size_t offset(long i) const
    {
        if (i < first || i > last)
            throw py::index_error(std::string(name) + ": index " + std::to_string(i) + " outside " +
                                  std::to_string(first) + ".." + std::to_string(last));
        return static_cast<std::size_t>(i - first);
    }
    // Names an element as messages show it, such as loadKind[2] for index 2.
    std::string elementName(long i) const { return std::string(name) + "[" + std::to_string(i) + "]"; }
};

// Picks the checked converter by element type, so __setitem__ is written once for all three views.
template <class T>
T convert(const std::string& field, const py::handle& v, const Range& r);
template <>
Integer convert<Integer>(const std::string& field, const py::handle& v, const Range& r) { return toInteger(field, v, r); }
template <>
double convert<double>(const std::string& field, const py::handle& v, const Range& r) { return toReal(field, v, r); }
template <>
std::string convert<std::string>(const std::string& field, const py::handle& v, const Range&) { return toText(field, v); }

// Copies count elements into a new list, so changing the list leaves the data set as it is.
template <class T>
py::list toList(const T* items, int count)
{
    py::list l(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        l[static_cast<std::size_t>(k)] = py::cast(items[k]);
    return l;
}

// Replaces all elements from a sequence of the right length; nothing changes
// when one element is refused.
template <class T>
void assignAll(T* items, int first, int last, const char* name, const Range& r, const py::handle& seq, bool check)
{
    // A str is a sequence of characters, so it is refused explicitly rather than taken as one
    // element per character.
    if (!PySequence_Check(seq.ptr()) || PyUnicode_Check(seq.ptr()))
        throw py::type_error(std::string(name) + ": a sequence of " + std::to_string(last - first + 1) +
                             " elements is required");
    const py::sequence s = py::reinterpret_borrow<py::sequence>(seq);
    const auto count = static_cast<std::size_t>(last - first + 1);
    if (s.size() != count)
        throw py::value_error(std::string(name) + ": " + std::to_string(count) + " elements (indices " +
                              std::to_string(first) + ".." + std::to_string(last) + ") are required, not " +
                              std::to_string(s.size()));
    // Every element is converted into values before any is written, which makes the assignment
    // all-or-nothing: a bad fifth element of six raises before the copy into items.
    std::vector<T> values;
    values.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::string field = std::string(name) + "[" + std::to_string(first + static_cast<int>(k)) + "]";
        // The branch is chosen at compile time by T. With check false (the pickle path), each
        // element only needs the right type.
        if constexpr (std::is_same_v<T, double>)
            values.push_back(check ? toReal(field, s[k], r) : rawReal(s[k]));
        else if constexpr (std::is_same_v<T, Integer>)
            values.push_back(check ? toInteger(field, s[k], r) : rawInteger(field, s[k]));
        else
            values.push_back(check ? toText(field, s[k]) : s[k].template cast<std::string>());
    }
    std::copy(values.begin(), values.end(), items);
}

template <class T>
void bindView(py::module_& m, const char* pyName, const char* doc)
{
    using V = FieldView<T>;
    // One Python class per element type. Iteration, membership and comparison work on a fresh list
    // snapshot, while indexing reads and writes items directly.
    py::class_<V>(m, pyName, doc)
        .def("__len__", [](const V& v) { return v.last - v.first + 1; })
        .def("__getitem__", [](const V& v, long i) { return v.items[v.offset(i)]; }, py::arg("index"),
             "Element `index` of the field, counted as the data set counts it.")
        .def("__setitem__",
             [](V& v, long i, const py::handle& x) { v.items[v.offset(i)] = convert<T>(v.elementName(i), x, v.range); },
             py::arg("index"), py::arg("value"), "Sets element `index`; a value out of range raises ValueError.")
        .def("__iter__", [](const V& v) { return py::iter(toList(v.items, v.last - v.first + 1)); },
             "The elements in order, from the first index.")
        .def("__contains__", [](const V& v, const py::handle& x) {
            // Membership follows the list's own rule, so 3 in a RealField holding 3.0 is true.
            return toList(v.items, v.last - v.first + 1).contains(x);
        })
        .def("__eq__", [](const V& v, const py::handle& o) {
            // A view is equal to a plain list with the same elements, or to another view of the
            // same type whose elements are equal, wherever that view points.
            return py::bool_(toList(v.items, v.last - v.first + 1).equal(o) ||
                             (py::isinstance<V>(o) && toList(v.items, v.last - v.first + 1)
                                                          .equal(py::list(py::iter(o)))));
        })
        .def("__repr__", [](const V& v) {
            // The repr gives the field's name and index bounds before its values, so views of
            // different fields print differently.
            return std::string(v.name) + "[" + std::to_string(v.first) + ".." + std::to_string(v.last) + "]" +
                   std::string(py::repr(toList(v.items, v.last - v.first + 1)));
        })
        .def("tolist", [](const V& v) { return toList(v.items, v.last - v.first + 1); },
             "The elements as a plain list (list[0] is element `first`).")
        .def("index_range", [](const V& v) { return py::make_tuple(v.first, v.last); },
             "(first, last): the indices of the field.")
        .def_readonly("first", &V::first, "The first index (1, or 0 for the angular tables).")
        .def_readonly("last", &V::last, "The last index.")
        .attr("__hash__") = py::none();
}

// ---- The fields of a data set ---------------------------------------------------

using Getter = std::function<py::object(py::object self)>;
using Setter = std::function<void(ProjectData& d, const py::handle& v, bool check)>;

// One registry entry per data-set field. from_dict and unpickling use set, with the check flag.
// plain gives the plain Python value that to_dict, pickling and __eq__ work with.
struct Field {
    const char* name;
    Getter get;
    Setter set;
    std::function<py::object(const ProjectData& d)> plain;  // for to_dict and pickling
};

// A function-local static, filled once by defineFields at import. The order of the add calls is
// the order of to_dict, of pickles and of DataSet.fields.
std::vector<Field>& fields()
{
    static std::vector<Field> all;
    return all;
}

// Returns a reference to the C++ data set inside the Python object, so getters and views reach
// that data set itself.
ProjectData& dataOf(const py::object& self) { return self.cast<ProjectData&>(); }

// Each add function registers the field twice: in the registry, and as a property whose setter
// always checks, whatever the registry's check flag would allow.
void addInteger(py::class_<ProjectData>& c, const char* name, Integer ProjectData::*m, Range r, const char* doc)
{
    Field f{name,
            [m](py::object self) { return py::cast(dataOf(self).*m); },
            [m, name, r](ProjectData& d, const py::handle& v, bool check) {
                // check is false only on the pickle path. There rawInteger checks the type and the
                // bounds of Integer instead of the field's own range.
                d.*m = check ? toInteger(name, v, r) : rawInteger(name, v);
            },
            [m](const ProjectData& d) { return py::object(py::int_(d.*m)); }};
    fields().push_back(f);
    c.def_property(
        name, [m](const ProjectData& d) { return d.*m; },
        [name, m, r](ProjectData& d, const py::handle& v) { d.*m = toInteger(name, v, r); },
        (std::string(doc) + " Range: " + r.describe() + ".").c_str());
}

void addReal(py::class_<ProjectData>& c, const char* name, double ProjectData::*m, Range r, const char* doc)
{
    Field f{name,
            [m](py::object self) { return py::cast(dataOf(self).*m); },
            [m, name, r](ProjectData& d, const py::handle& v, bool check) {
                // Unchecked, a real field takes any float pybind11 can cast, NaN and negatives
                // included.
                d.*m = check ? toReal(name, v, r) : rawReal(v);
            },
            [m](const ProjectData& d) { return py::object(py::float_(d.*m)); }};
    fields().push_back(f);
    c.def_property(
        name, [m](const ProjectData& d) { return d.*m; },
        [name, m, r](ProjectData& d, const py::handle& v) { d.*m = toReal(name, v, r); },
        (std::string(doc) + " Range: " + r.describe() + ".").c_str());
}

void addText(py::class_<ProjectData>& c, const char* name, std::string ProjectData::*m, const char* doc)
{
    Field f{name,
            [m](py::object self) { return py::cast(dataOf(self).*m); },
            [m, name](ProjectData& d, const py::handle& v, bool check) {
                d.*m = check ? toText(name, v) : v.cast<std::string>();
            },
            [m](const ProjectData& d) { return py::object(py::str(d.*m)); }};
    fields().push_back(f);
    c.def_property(
        name, [m](const ProjectData& d) { return d.*m; },
        [name, m](ProjectData& d, const py::handle& v) { d.*m = toText(name, v); },
        (std::string(doc) + " Str: Windows-1252 characters, no double quote, no line break.").c_str());
}

// A carries its index bounds as static first and last, and T is its element type, which picks the
// view class. Reading the property makes a FieldView bound to self, so writes through it land in
// this data set.
template <class A>
void addArray(py::class_<ProjectData>& c, const char* name, A ProjectData::*m, Range r, const char* doc)
{
    using T = std::remove_reference_t<decltype(std::declval<A&>()[0])>;
    constexpr int first = A::first, last = A::last;
    // The same view lambda serves the registry's getter and the property's getter, so both give
    // the same kind of live view.
    const auto view = [m, name, r](py::object self) {
        ProjectData& d = dataOf(self);
        // items points at element first, so view offsets run from 0 even when the field counts
        // from 1.
        return FieldView<T>{self, &(d.*m)[first], first, last, name, r};
    };
    Field f{name,
            [view](py::object self) { return py::cast(view(self)); },
            [m, name, r](ProjectData& d, const py::handle& v, bool check) {
                assignAll(&(d.*m)[first], first, last, name, r, v, check);
            },
            [m](const ProjectData& d) { return py::object(toList(&(d.*m)[first], last - first + 1)); }};
    fields().push_back(f);
    c.def_property(
        name, view,
        [m, name, r](ProjectData& d, const py::handle& v) { assignAll(&(d.*m)[first], first, last, name, r, v, true); },
        (std::string(doc) + " Indices " + std::to_string(first) + ".." + std::to_string(last) +
         "; each element " + r.describe() + ". Reading gives a live view; assigning a sequence of " +
         std::to_string(last - first + 1) + " elements replaces them all.")
            .c_str());
}

// The order of these calls sets the order of the registry.
void defineFields(py::class_<ProjectData>& c)
{
    // General data (line 1..3 of a data file).
    addInteger(c, "geometryDone", &ProjectData::geometryDone, kFlag, "1 once the loading points have been confirmed.");
    addInteger(c, "loadsDone", &ProjectData::loadsDone, kFlag, "1 once the loading points have been confirmed.");
    addInteger(c, "bearingsDone", &ProjectData::bearingsDone, kFlag, "1 once the bearings have been confirmed.");
    addInteger(c, "arrangement", &ProjectData::arrangement, ints(0, 5),
               "Bearing arrangement: 0 O, 1 X, 2 S axially blocked, 3 T axially blocked, 4 both free, 5 plain bearings.");
    addInteger(c, "loadCount", &ProjectData::loadCount, ints(0, 6), "Number of loading points (0 in an empty data set).");
    addInteger(c, "hasGearLoads", &ProjectData::hasGearLoads, kFlag, "1 when some loading point is not a generic load.");
    addInteger(c, "obliqueBearings", &ProjectData::obliqueBearings, kFlag,
               "1 when S and T are both angular-contact ball or both tapered roller bearings.");
    addReal(c, "span", &ProjectData::span, kNonNegative, "Span between the middles of the bearings, mm.");
    addReal(c, "speed", &ProjectData::speed, kNonNegative, "Speed of the shaft, r.p.m.");
    addReal(c, "coaxialLoad", &ProjectData::coaxialLoad, kFinite, "External axial load, N, positive from S towards T.");
    addInteger(c, "clearanceS", &ProjectData::clearanceS, {Range::Clearance}, "Clearance class of S: 2 normal, 3 C3, 4 C4.");
    addInteger(c, "clearanceT", &ProjectData::clearanceT, {Range::Clearance}, "Clearance class of T: 2 normal, 3 C3, 4 C4.");
    addInteger(c, "bearingKindS", &ProjectData::bearingKindS, ints(0, 6),
               "Type of S: 0 plain, 1 deep-groove ball, 2 other ball, 3 angular-contact ball, 4 cylindrical roller,"
               " 5 other roller, 6 tapered roller.");
    addInteger(c, "bearingKindT", &ProjectData::bearingKindT, ints(0, 6), "Type of T, as bearingKindS.");
    addInteger(c, "formatMarker", &ProjectData::formatMarker, kInt16,
               "898 once written in the current format (saving sets it in the file).");
    addText(c, "sigla", &ProjectData::sigla, "Title of the data set, printed at the head of the reports.");
    addText(c, "arrangementText", &ProjectData::arrangementText, "Text of the arrangement, printed in the bearing data.");

    // Loading points, bearings, moment sections.
    addArray(c, "loadKind", &ProjectData::loadKind, ints(0, 6),
             "Kind of loading point i: 0 generic, 1 cylindrical gear, 2 bevel gear, 3 driving worm, 4 driven worm"
             " wheel, 5 driven worm, 6 driving worm wheel.");
    addArray(c, "loadParam", &ProjectData::loadParam, kFinite,
             "Parameter p (1..7) of loading point i (1..6) at index i + 6*(p-1): z (mm), alfa_k (deg), Mt (Nm),"
             " diameter (mm), pressure angle (deg), helix angle (deg), delta (deg) or efficiency.");
    addArray(c, "loadComp", &ProjectData::loadComp, kFinite,
             "Component p of loading point i at index i + 6*(p-1): Kr, Kt, Ka (N) given or derived; 4..7 derived"
             " by the calculation.");
    addArray(c, "bearingData", &ProjectData::bearingData, kFinite,
             "Slot s (1..8) of bearing b (1 = S, 2 = T) at index b + 2*(s-1): roller flag, C (N), Y1 or Z, X2, Y2,"
             " c (mm), d (mm), C0 (N).");
    addArray(c, "bearingName", &ProjectData::bearingName, kText,
             "1, 2: designations of S and T (stored); 3, 4: \"S\", \"T\"; 5, 6: description lines (calculated).");
    addInteger(c, "sectionCount", &ProjectData::sectionCount, ints(0, 6), "Number of bending-moment sections.");
    addArray(c, "sectionZ", &ProjectData::sectionZ, kFinite,
             "Abscissae of the moment sections (mm) at indices 9..8+sectionCount; 1..8 are work slots.");

    // Variable loads and their tables.
    addInteger(c, "variableCount", &ProjectData::variableCount, ints(0, 2),
               "0 fixed loads; 1 or 2 points with a variable radial load.");
    addInteger(c, "variableIndex1", &ProjectData::variableIndex1, ints(0, 6), "Number of the first variable-load point.");
    addInteger(c, "variableIndex2", &ProjectData::variableIndex2, ints(0, 6),
               "Number of the second variable-load point; 0 if none.");
    addInteger(c, "tableState", &ProjectData::tableState, ints(-1, 2),
               "0 tables not computed, 1 sweep under way, 2 valid, -1 required life not reachable.");
    addInteger(c, "reservedV5", &ProjectData::reservedV5, kInt16, "Spare, 0.");
    addReal(c, "requiredLife", &ProjectData::requiredLife, kNonNegative, "Required life of both bearings, h.");
    addReal(c, "variableRatio", &ProjectData::variableRatio, kFinite,
            "Ratio of the load at the second variable point to the load at the first.");
    addInteger(c, "angleStep", &ProjectData::angleStep, kInt16, "Angular step of the tables, deg (10).");
    addInteger(c, "baseRotation", &ProjectData::baseRotation, kInt16,
               "Base direction of rotation: 1 left (counterclockwise), any other value right.");
    addInteger(c, "directionState", &ProjectData::directionState, ints(0, 2),
               "Direction being swept: 1 base, 2 opposite.");
    addReal(c, "reservedV6", &ProjectData::reservedV6, kFinite, "Spare, 0.");
    // Appended to the doc of each of the four angular tables, whose indices start at 0.
    const char* tableDoc = " Index j: 0..36 base direction at 10*j deg, 37..73 opposite direction at 10*(j-37) deg.";
    addArray(c, "varLoad1", &ProjectData::varLoad1, kFinite,
             (std::string("Admissible radial load at the first variable point, N.") + tableDoc).c_str());
    addArray(c, "varLoad2", &ProjectData::varLoad2, kFinite,
             (std::string("Radial load at the second variable point, N.") + tableDoc).c_str());
    addArray(c, "varLifeS", &ProjectData::varLifeS, kFinite, (std::string("Life of S, h.") + tableDoc).c_str());
    addArray(c, "varLifeT", &ProjectData::varLifeT, kFinite, (std::string("Life of T, h.") + tableDoc).c_str());
    // Registered last, so it is the last key of to_dict.
    addInteger(c, "dataComplete", &ProjectData::dataComplete, kFlag,
               "1 when the data set is complete (a data file read gives 1); not stored in the file.");
}

// ---- Whole data sets -------------------------------------------------------------

py::dict toDict(const ProjectData& d)
{
    // One key for every registered field; each value is a plain int, float, str or list, never a
    // live view.
    py::dict out;
    for (const Field& f : fields())
        out[f.name] = f.plain(d);
    return out;
}

// Fields missing from dict keep the values of an empty data set; a name that
// is no field is refused.
ProjectData fromDict(const py::dict& dict, bool check)
{
    // Starts from an empty data set and sets only the fields present. When the count of known keys
    // differs from the dict's size, some key is no field. {"span": 1.0, "spn": 2} sets span,
    // counts 1 against 2, then raises KeyError for spn.
    ProjectData d;
    std::size_t known = 0;
    for (const Field& f : fields()) {
        if (!dict.contains(f.name))
            continue;
        ++known;
        // A failing setter raises out of here, and the partly filled d is discarded.
        f.set(d, dict[f.name], check);
    }
    if (known != dict.size()) {
        for (const auto& item : dict) {
            const std::string key = py::str(item.first);
            bool found = false;
            for (const Field& f : fields())
                found = found || key == f.name;
            if (!found)
                throw py::key_error("not a field of a data set: " + key);
        }
    }
    return d;
}

std::string pathOf(const py::handle& path)
{
    // os.fsdecode accepts a str, bytes or an os.PathLike and gives a str, which the cast encodes
    // as UTF-8 for the C++ file functions.
    const py::object p = py::module_::import("os").attr("fsdecode")(path);
    return p.cast<std::string>();
}

// The exception types of the module, set at import.
PyObject* gDataFileError = nullptr;
// Both exception types are created at import and kept for the life of the module; released raises
// through them.
PyObject* gArithmeticFault = nullptr;

// Runs fn without the GIL and turns the bridge's faults into Python exceptions.
template <class Fn>
auto released(Fn fn)
{
    // The fault's details are copied out of the catch because the GIL is released inside the
    // block: Python exception objects are built only after nogil's destructor has taken the GIL
    // back. A normal return also passes through that destructor, so the caller has the GIL again.
    // Any other exception type propagates through it to pybind11's own translation.
    std::string fault;
    int err = 0;
    std::string path;
    // kind records which of the four fault types was caught, to be raised once the GIL is held
    // again.
    enum { None, Calc, File, System, Value } kind = None;
    {
        py::gil_scoped_release nogil;
        try {
            return fn();
        } catch (const CalcFault& e) {
            kind = Calc;
            fault = e.what();
        } catch (const DataFileFault& e) {
            kind = File;
            fault = e.what();
            path = e.path;
        } catch (const SystemFault& e) {
            kind = System;
            fault = e.what();
            err = e.err;
            path = e.path;
        } catch (const std::invalid_argument& e) {
            kind = Value;
            fault = e.what();
        }
    }
    switch (kind) {
    case Calc:
        PyErr_SetString(gArithmeticFault, fault.c_str());
        break;
    case File: {
        // The exception object is built first, so that its path attribute is set before it is
        // raised.
        py::object e = py::reinterpret_borrow<py::object>(gDataFileError)(fault);
        e.attr("path") = path;
        PyErr_SetObject(gDataFileError, e.ptr());
        break;
    }
    case System: {
        // OSError(errno, text, filename) becomes FileNotFoundError etc. by itself.
        py::object e = err ? py::reinterpret_borrow<py::object>(PyExc_OSError)(err, std::strerror(err), path)
                           : py::reinterpret_borrow<py::object>(PyExc_OSError)(fault);
        // The type of e is set as the error type, so except clauses for the subclass match.
        // Without an errno, a plain OSError carrying the bridge's message is raised.
        PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(e.ptr())), e.ptr());
        break;
    }
    case Value:
        // std::invalid_argument carries the study's or the saver's refusal and becomes a
        // ValueError with the same text.
        PyErr_SetString(PyExc_ValueError, fault.c_str());
        break;
    case None:
        break;
    }
    // Reached only after a caught fault, since success has already returned inside the try.
    // error_already_set picks up the exception just set, and pybind11 raises it in Python.
    throw py::error_already_set();
}

// The Python objects of JSON Lines: one per line.
py::list pythonFromJsonLines(const std::string& text)
{
    // Splits at each newline and skips empty lines, so two objects with a blank line between them
    // give two rows, and a final line without a newline still counts.
    py::list rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            rows.append(pythonFromJson(text.substr(start, end - start)));
        // start moves past the newline; at the end of the text it passes size, and the loop stops.
        start = end + 1;
    }
    return rows;
}

// The result refers to the data set inside the Python object; callers copy it before releasing the
// GIL.
const ProjectData& dataSetArg(const std::string& what, const py::handle& v)
{
    if (!py::isinstance<ProjectData>(v))
        throw py::type_error(what + ": a lix.DataSet is required, not " +
                             std::string(py::str(v.get_type().attr("__name__"))));
    return v.cast<const ProjectData&>();
}

// The stages of lix.duty: (ds, share) or (ds, share, name) for each.
std::vector<DutyStageInput> dutyStages(const py::iterable& stages)
{
    // Each item must be a non-str sequence of two or three elements, and a third element of None
    // leaves the name empty. Shares are only checked to be finite here; whether they add up to 100
    // is for the study to check.
    std::vector<DutyStageInput> out;
    for (const py::handle item : stages) {
        const std::string at = "stages[" + std::to_string(out.size()) + "]";
        if (!py::isinstance<py::sequence>(item) || py::isinstance<py::str>(item) || py::len(item) < 2 ||
            py::len(item) > 3)
            throw py::type_error(at + ": a tuple (ds, share) or (ds, share, name) is required");
        const py::sequence t = py::reinterpret_borrow<py::sequence>(item);
        DutyStageInput s;
        // Copies the data set into the stage, so the study works on copies while other threads may
        // change the DataSets.
        s.data = dataSetArg(at + "[0]", t[0]);
        s.share = toReal(at + " share", t[1], kFinite);
        if (py::len(t) == 3) {
            const py::object name = t[2];
            if (!name.is_none()) {
                if (!PyUnicode_Check(name.ptr()))
                    throw py::type_error(at + " name: a str is required, not " +
                                         std::string(py::str(name.get_type().attr("__name__"))));
                s.name = name.cast<std::string>();
            }
        }
        out.push_back(std::move(s));
    }
    return out;
}

// Compares the plain values field by field with Python equality and stops at the first difference.
bool sameData(const ProjectData& a, const ProjectData& b)
{
    for (const Field& f : fields())
        if (!f.plain(a).equal(f.plain(b)))
            return false;
    return true;
}

} // namespace

} // namespace lix::python

using namespace lix;
using namespace lix::python;

// Defines the exception types, the field views and DataSet before the functions, and ends by
// wrapping the bound functions in plain Python ones.
PYBIND11_MODULE(lix, m)
{
    m.doc() = R"(Lix for Python: the data sets of a shaft on two bearings, their data files, the calculation,
the screen report and the design studies, with the numbers of Lix and LixCalc to the last digit.

    import lix
    ds = lix.read("examples/helical_bevel_tapered_O.lix")
    ds.span = 120.0
    r = lix.calculate(ds)          # the object LixCalc --json prints
    print(r["conventional"]["LhS"], r["reactionCentres"]["LhT"])
    ds.save("variant.lix")         # atomically, in the current format
    rows = lix.vary(ds, "span", [100.0, 120.0, 140.0])   # the rows of LixCalc --vary
    best = lix.best_span(ds, 100, 260)                   # LixCalc --best span=100:260

A DataSet holds every field of a data file under its own name (ds.span, ds.loadCount,
ds.bearingName, ...). Indexed fields count their elements as the data set does: from 1
(loadParam[i + 6*(p-1)] is parameter p of loading point i), the angular tables from 0.
A value out of a field's range raises ValueError naming the field. Long calls release
the GIL, so a thread pool keeps several cores busy; a DataSet can be pickled.
)";
    m.attr("__version__") = LIX_VERSION;

    // DataFileError derives from ValueError, so except ValueError also catches a file that is not
    // a data file.
    gDataFileError = PyErr_NewExceptionWithDoc(
        "lix.DataFileError",
        "A file that is there but is not a data file Lix can read. The message is the reader's (the line and "
        "the item that are wrong); the attribute path names the file.",
        PyExc_ValueError, nullptr);
    m.attr("DataFileError") = py::handle(gDataFileError);
    // ArithmeticFault derives from ArithmeticError, so code catching that also catches the
    // engine's faults.
    gArithmeticFault = PyErr_NewExceptionWithDoc(
        "lix.ArithmeticFault",
        "An arithmetic fault of the calculation (an overflow, a division by zero, a root of a negative number); "
        "the message is the engine's reason, as LixCalc prints it.",
        PyExc_ArithmeticError, nullptr);
    m.attr("ArithmeticFault") = py::handle(gArithmeticFault);

    // The three view classes are what DataSet's indexed properties return, one per element type.
    bindView<Integer>(m, "IntegerField", "An indexed field of integers of a DataSet (a live view).");
    bindView<double>(m, "RealField", "An indexed field of numbers of a DataSet (a live view).");
    bindView<std::string>(m, "TextField", "An indexed field of texts of a DataSet (a live view).");

    py::class_<ProjectData> c(m, "DataSet", R"(The data set of one shaft check, as a data file holds it.

DataSet() is empty (every field 0 or ""); lix.read(path) reads a data file. Every field is an
attribute under its own name; see the attribute list below for units, ranges and indices.)");
    c.def(py::init<>(), "An empty data set: every field 0 or \"\".");
    // Adds every field property and fills the registry that to_dict, from_dict, pickling and
    // __eq__ use.
    defineFields(c);
    c.def(
         "save",
         [](const ProjectData& d, const py::object& path) {
             // pathOf calls into Python, so the path is decoded before the GIL is released.
             const std::string p = pathOf(path);
             const ProjectData copy = d;  // another thread may change d while the GIL is released
             released([&] { saveDataSet(p, copy); });
         },
         py::arg("path"),
         R"(Writes the data set to the data file path in the current format, as LixCalc --save does: the file
is replaced atomically (a temporary file in the same folder, renamed over it); through a symbolic link the
file the link leads to is replaced. The data set itself is not changed. Raises OSError when the file cannot
be written.)")
        .def(
            "to_dict", [](const ProjectData& d) { return toDict(d); },
            "Every field as plain Python objects: {name: int, float, str or list}. A list holds the elements of an "
            "indexed field in order, from its first index (list[0] is loadParam[1], varLoad1[0]).")
        .def_static(
            "from_dict", [](const py::dict& dict) { return fromDict(dict, true); }, py::arg("d"),
            "A data set from a dict as to_dict makes it. Missing fields keep the empty data set's value; an "
            "unknown name raises KeyError, a value out of range ValueError naming the field.")
        .def("copy", [](const ProjectData& d) { return d; }, "An independent copy of the data set.")
        .def("__copy__", [](const ProjectData& d) { return d; })
        .def("__deepcopy__", [](const ProjectData& d, const py::handle&) { return d; }, py::arg("memo"))
        .def("__eq__", [](const ProjectData& a, const ProjectData& b) { return sameData(a, b); }, py::is_operator())
        .def("__repr__",
             [](const ProjectData& d) {
                 // The repr goes through Python, so the sigla is quoted and escaped and the span
                 // shows as Python shows a float, as in <lix.DataSet 'Shaft': 2 loading points,
                 // span 120.0 mm>.
                 return "<lix.DataSet " + std::string(py::repr(py::str(d.sigla))) + ": " + std::to_string(d.loadCount) +
                        " loading points, span " + std::string(py::repr(py::float_(d.span))) + " mm>";
             })
        .def(py::pickle([](const ProjectData& d) { return toDict(d); },
                        [](const py::dict& state) { return fromDict(state, false); }));
    // A DataSet is mutable and compared by value, so it is made unhashable.
    c.attr("__hash__") = py::none();
    // Read from the class itself, as lix.DataSet.fields, giving the names in registry order.
    c.def_property_readonly_static(
        "fields", [](const py::object&) {
            py::list names;
            for (const Field& f : fields())
                names.append(f.name);
            // Returned as a tuple, so the names cannot be changed through it.
            return py::tuple(names);
        },
        "The names of all fields, in the order of the data file.");

    // The module's functions are Python functions calling the bound ones, so that pickle (a
    // process pool's map) finds them by name: a bound function would be pickled with its
    // function record, which cannot be.
    py::options options;
    // Keeps pybind11 from putting a generated signature before the docstrings of the functions
    // that follow; the wrappers copy these docstrings as they stand.
    options.disable_function_signatures();
    m.def(
        "_read",
        [](const py::object& path) {
            const std::string p = pathOf(path);
            // The file is opened and parsed without the GIL, and the DataSet is built from the
            // returned value after the GIL is taken back.
            return released([&] { return readDataSet(p); });
        },
        py::arg("path"),
        R"(Reads a data file as Lix and LixCalc read it and returns its DataSet (an older file gets its
bearing kinds and arrangement text derived, as in Lix). Raises OSError (FileNotFoundError, IsADirectoryError, PermissionError, ...)
when the file cannot be opened, lix.DataFileError with the reader's message when it is not a data file.)");

    m.def(
        "_calculate",
        [](const ProjectData& d) {
            ProjectData copy = d;  // another thread may change d while the GIL is released
            // pythonFromJson needs the GIL, so the JSON text is converted only after released has
            // returned.
            const std::string text = released([&] { return calculationJson(std::move(copy)); });
            return pythonFromJson(text);
        },
        py::arg("ds"),
        R"(Calculates the data set as LixCalc does and returns the object LixCalc --json prints for it:
a dict with the same keys (ok, error, totalAxialLoad, KzS, KzT, conventional, reactionCentres, loadComp,
sections, variable) and the same numbers to the last bit. ds is not changed; with variable loads the
tables of the 360-degree sweep are in result["variable"]. Raises lix.ArithmeticFault with the engine's
reason on an arithmetic fault. Releases the GIL while it calculates.)");

    m.def(
        "_report",
        [](const ProjectData& d) {
            ProjectData copy = d;
            // The copy is moved into the report, and the text comes back to Python as a str.
            return released([&] { return reportText(std::move(copy)); });
        },
        py::arg("ds"),
        R"(The pages of the screen report of the data set as text, exactly as LixCalc --report prints them:
pages separated by a line holding a form feed ("\f"). Raises lix.ArithmeticFault on an arithmetic fault.
Releases the GIL while it works.)");

    // ---- Design studies: the objects LixCalc --vary, --duty and --best print with --json.
    m.def(
        "_vary",
        [](const ProjectData& d, const py::handle& name, const py::iterable& values) {
            // Values are checked before the GIL is released, so a bad one raises naming its
            // position, values[2] for the third.
            if (!PyUnicode_Check(name.ptr()))
                throw py::type_error("name: a str is required, not " +
                                     std::string(py::str(name.get_type().attr("__name__"))));
            const std::string parameter = name.cast<std::string>();
            std::vector<double> v;
            for (const py::handle x : values)
                v.push_back(toReal("values[" + std::to_string(v.size()) + "]", x, kFinite));
            // The data set is copied before the release, as in _calculate.
            const ProjectData copy = d;
            const std::string text = released([&] { return variantStudyJson(copy, parameter, v); });
            return pythonFromJsonLines(text);
        },
        py::arg("ds"), py::arg("name"), py::arg("values"),
        R"(A variant study, as LixCalc --vary NAME=... --json makes it: the data set is calculated once for
each value of one parameter and each value gives one row, a dict with the keys of a line of LixCalc's
JSON Lines (parameter, value, ok, error, totalAxialLoad, conventional and reactionCentres with FrS, FrT,
FaS, FaT, LhS, LhT, and variable: tableState and the smallest admissible load of each table over the turn
with its angle and direction, or None with fixed loads). The rows come in the order of values.

name is span, speed, coaxialLoad, z1..z6 (abscissa of loading point i), alfa1..alfa6 (its angle) or
Mt1..Mt6 (the torque of gear point i). Each value is used as it stands, as if set with ds.span = value;
LixCalc's FROM:TO:STEP rounds each value to 15 significant digits as a data file stores it. A value whose
calculation faults gives a row with ok False and error "arithmetic", and the study goes on. ds is not
changed. Raises ValueError with LixCalc's message when the parameter does not apply to the data set (a
point beyond loadCount, the torque of a generic load, the angle of a variable-load point, the speed of
plain bearings, an unknown name) and when a value is not a finite number. Releases the GIL while it
calculates.)");

    m.def(
        "_duty",
        [](const py::iterable& stages) {
            std::vector<DutyStageInput> s = dutyStages(stages);
            // The stages are converted while the GIL is held; the study then runs without it, and
            // its JSON is parsed once the GIL is held again.
            py::dict r = pythonFromJson(released([&] { return dutyCycleJson(s); }));
            // A duty cycle of Python objects has no file, its stages have a file only when named.
            r["dutyCycle"] = py::none();
            // Each stage dict is changed in place through the list r holds, so nothing needs to be
            // assigned back.
            for (const py::handle stage : r["stages"])
                if (py::str(stage["file"]).cast<std::string>().empty())
                    stage["file"] = py::none();
            return r;
        },
        py::arg("stages"),
        R"(A duty cycle (load spectrum), as LixCalc --duty DUTY.csv --json computes it. stages is a sequence of
(ds, share) or (ds, share, name): each stage's data set with its own loads and speed, its share of the
operating time in percent, and a name for the result and for messages (LixCalc uses the stage's file).
Returns the dict LixCalc prints: "stages", one dict per stage in order (file: the name or None, share,
totalAxialLoad, conventional and reactionCentres with FrS, FrT, FaS, FaT, LhS, LhT), and "combined", the
lives LhS and LhT of each method combined by the Palmgren-Miner rule 1/L = sum(q_i / L_i) (a stage of
unlimited life contributes 0); "dutyCycle" is None.

Raises ValueError with LixCalc's message naming the stage for shares that do not add up to 100 (within
0.01), a share not above 0, stages whose bearings differ (arrangement, designations, types, C), a stage
with variable loads or plain bearings; lix.ArithmeticFault naming the stage when a stage's calculation
faults. Releases the GIL while it calculates.)");

    m.def(
        "_best_span",
        [](const ProjectData& d, const py::handle& lo, const py::handle& hi) {
            // Only finiteness is checked here; the study refuses a range that is not 0 < lo < hi,
            // with LixCalc's message.
            const double from = toReal("lo", lo, kFinite), to = toReal("hi", hi, kFinite);
            const ProjectData copy = d;
            py::dict r = pythonFromJson(released([&] { return bestSpanJson(copy, from, to); }));
            r["file"] = py::none();
            return r;
        },
        py::arg("ds"), py::arg("lo"), py::arg("hi"),
        R"(The best bearing span, as LixCalc --best span=LO:HI --json finds it: for each method the span in
[lo, hi] mm with the largest value of the smaller of the two lives (a scan, then every 0.1 mm around the
best point; of equal lives the shortest span, and an end of the range when the best reaches it). Returns
the dict LixCalc prints: from, to, evaluations, and for "conventional" and "reactionCentres" (None when the
method does not apply) the span, LhS and LhT there, atEnd ("lower", "upper" or None) and "own", the span
of ds with its lives (None when that calculation faults); "file" is None. ds is not changed.

Raises ValueError unless 0 < lo < hi, for plain bearings and variable loads; lix.ArithmeticFault when the
calculation faults at every span of the range. Releases the GIL while it calculates.)");

    // The code runs in the module's __dict__, so the defs become attributes of lix and find _read
    // and the other bound functions as globals. Each wrapper takes its bound function's docstring,
    // stripped, and the loop variable _f is deleted so it is not left in the module.
    py::exec(R"(
def read(path):
    return _read(path)

def calculate(ds):
    return _calculate(ds)

def report(ds):
    return _report(ds)

def vary(ds, name, values):
    return _vary(ds, name, values)

def duty(stages):
    return _duty(stages)

def best_span(ds, lo, hi):
    return _best_span(ds, lo, hi)

for _f in (read, calculate, report, vary, duty, best_span):
    _f.__doc__ = globals()['_' + _f.__name__].__doc__.strip()
del _f
)",
             m.attr("__dict__"));
}
