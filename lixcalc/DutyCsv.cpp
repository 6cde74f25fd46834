// The duty-cycle file: one line "file,share" per load stage.
#include "CsvReader.h"
#include "Study.h"

#include <cmath>
#include <sstream>

namespace lix::batch {

namespace {

std::string shown(double v)
{
    std::ostringstream s;
    // The classic locale keeps "." as the decimal point; precision 10 means up to 10 significant
    // digits.
    s.imbue(std::locale::classic());
    s.precision(10);
    s << v;
    return s.str();
}

} // namespace

std::vector<DutyLine> parseDutyCsv(const std::string& text, const std::string& name)
{
    const CsvText csv = readCsv(text);
    if (!csv.ok)
        throw StudyError(3, name + ": " + csv.error);
    std::vector<DutyLine> lines;
    double sum = 0;
    int lastLine = 0;
    for (std::size_t k = 0; k < csv.records.size(); ++k) {
        const CsvRecord& r = csv.records[k];
        const std::string at = name + ": line " + std::to_string(r.line) + ": ";
        if (r.fields.size() != 2)
            throw StudyError(3, at + "expected file,share (" + std::to_string(r.fields.size()) + " fields)");
        double share = 0;
        // Only the first record may carry a share that is not a number (the header) and be
        // skipped; on any later record it is an error.
        if (!numberOf(r.fields[1], share)) {
            if (k == 0)
                continue;  // the header line
            throw StudyError(3, at + "the share \"" + r.fields[1] + "\" is no number");
        }
        if (r.fields[0].empty())
            throw StudyError(3, at + "no data file named");
        // The test is written as a negation, so a NaN share is rejected along with 0 and negative
        // values.
        if (!(share > 0))
            throw StudyError(3, at + "the share " + r.fields[1] + " is not above 0");
        lines.push_back(DutyLine{r.fields[0], share, r.line});
        sum += share;
        lastLine = r.line;
    }
    if (lines.empty())
        throw StudyError(3, name + ": no load stage");
    // The total may differ from 100 by at most 0.01: 50 + 49.995 passes, 60 + 39.9 fails. The
    // error names the line of the last stage read.
    if (!(std::fabs(sum - 100) <= 0.01))
        throw StudyError(3, name + ": line " + std::to_string(lastLine) + ": the shares add up to " + shown(sum) +
                                " %, not 100 %");
    return lines;
}

} // namespace lix::batch
