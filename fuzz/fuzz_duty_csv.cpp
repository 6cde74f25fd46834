// libFuzzer target: the CSV reader and the duty-cycle file on arbitrary bytes, with the data-file
// reader on the same bytes, since a duty cycle reads both.
#include "CsvReader.h"
#include "DataFile.h"
#include "Study.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void broken(const char* what)
{
    std::fprintf(stderr, "fuzz_duty_csv: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const lix::batch::CsvText csv = lix::batch::readCsv(bytes);
    if (!csv.ok && (csv.error.empty() || csv.errorLine < 1))
        broken("failure without a line");
    if (csv.ok) {
        // Every field written back as CSV, as the second of a record, reads as itself.
        for (const auto& r : csv.records) {
            if (r.line < 1)
                broken("record without a line");
            for (const std::string& f : r.fields) {
                const lix::batch::CsvText back = lix::batch::readCsv("x," + lix::batch::csvField(f));
                if (!back.ok || back.records.size() != 1 || back.records[0].fields.size() != 2 ||
                    back.records[0].fields[1] != f)
                    broken("a written field does not read back");
            }
        }
    }
    try {
        const auto lines = lix::batch::parseDutyCsv(bytes, "fuzz.csv");
        double sum = 0;
        for (const auto& l : lines) {
            if (!(l.share > 0) || l.file.empty())
                broken("a stage the duty file should have refused");
            sum += l.share;
        }
        if (!(sum > 99.98 && sum < 100.02))
            broken("shares that do not add up to 100");
    } catch (const lix::batch::StudyError& e) {
        if (e.status != 3 || std::string(e.what()).empty())
            broken("a refusal without status 3 or message");
    }
    lix::ProjectData d;
    (void)lix::parseDataText(bytes, lix::ReadMode::MainDataFile, d);
    return 0;
}
