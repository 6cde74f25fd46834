// libFuzzer target: the data-file reader on arbitrary bytes in every reader mode, and the write-read round trip.
#include "DataFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void broken(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "fuzz_data_file: %s: %s\n", what, detail.c_str());
    std::abort();
}

std::string write(const lix::ProjectData& d)
{
    std::string text;
    const lix::FileResult r = lix::formatDataText(d, d.dataComplete, text);
    if (!r.ok)
        broken("a data set that was read cannot be written", r.message);
    return text;
}

lix::ProjectData read(const std::string& text, lix::ReadMode mode)
{
    lix::ProjectData d;
    const lix::ReadResult r = lix::parseDataText(text, mode, d);
    if (!r.ok)
        broken("a written file cannot be read", r.message);
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const lix::ReadMode modes[] = {lix::ReadMode::MainDataFile, lix::ReadMode::MainExchangeFile,
                                   lix::ReadMode::LixDati, lix::ReadMode::LixMod};
    for (const lix::ReadMode mode : modes) {
        lix::ProjectData d;
        const lix::ReadResult r = lix::parseDataText(bytes, mode, d);
        if (!r.ok) {
            if (r.message.empty())
                broken("failure without a message", std::string());
            continue;
        }
        // Whatever was read can be written and read again; from the second
        // generation on the text no longer changes (the first write may drop
        // tables without their marker, the first read may derive the kinds).
        const std::string first = write(d);
        const std::string second = write(read(first, mode));
        const std::string third = write(read(second, mode));
        if (second != third)
            broken("write -> read -> write is not stable", std::string());
    }
    return 0;
}
