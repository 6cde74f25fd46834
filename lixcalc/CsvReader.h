// A small reader of comma-separated text: quoted fields, blanks, comments and every kind of line end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lix::batch {

// One record of a CSV text: its fields and the line it starts on (1-based).
struct CsvRecord {
    std::vector<std::string> fields;
    int line = 0;
};

struct CsvText {
    bool ok = false;
    std::string error;  // "line N: ..." when !ok
    int errorLine = 0;
    std::vector<CsvRecord> records;
};

// Splits text into records. Fields are separated by commas; lines end with
// LF, CR LF or CR. An unquoted field loses its leading and trailing blanks
// (spaces and tabs). A field in double quotes keeps everything up to the
// closing quote, commas and line ends too, with "" standing for one quote;
// blanks around the quotes are dropped, anything else after the closing
// quote is an error, as is a quote that is never closed. Outside quotes "#"
// starts a comment that runs to the end of the line. Lines with nothing but
// blanks and a comment give no record. A byte-order mark at the start is
// skipped.
CsvText readCsv(std::string_view text);

// A field written for a CSV file: quoted (quotes doubled) when it holds a
// comma, a quote, a '#', a line end, or blanks at either end.
std::string csvField(std::string_view field);

} // namespace lix::batch
