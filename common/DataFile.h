// Reading and writing of the data files and of the exchange file "WXY".
#pragma once

#include "ProjectData.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lix {

// The exchange file between Lix and its child programs, in the working directory.
constexpr const char* kExchangeFileName = "WXY";

// A data file has at most a few kilobytes; anything above this is not one.
constexpr std::size_t kMaxDataFileSize = 1024 * 1024;

// Outcome of a file operation. On failure `message` says what went wrong,
// in Italian and English, for the user.
struct FileResult {
    bool ok = false;
    std::string message;
    explicit operator bool() const { return ok; }
};

// Who reads and what: the readers differ in line 3, in the correction of the
// clearance classes and in what they derive after reading.
enum class ReadMode {
    MainDataFile,      // Lix, a data file: dataComplete := 1
    MainExchangeFile,  // Lix, "WXY": dataComplete := the completeness item
    LixDati,           // LixDati, "WXY": the completeness item is dropped
    LixMod,            // LixMod, "WXY": dataComplete := the completeness item
};

struct ReadResult : FileResult {
    Integer noVariableBlock = 0;  // 1: the file ended after line 75
    Integer tableMarker = 0;      // item 2 of line 77 (12345: the tables are valid); 0 without block
};

// ---- Writing ----------------------------------------------------------------

// The text of a file for d, as it will be on disk: lines 1..75, and 76..225
// when variableCount != 0, CR LF line ends, strings in Windows-1252. The
// format marker and the bearing kinds are written as held; `completeness` is
// the last item of line 3. Fails (text left empty) when a string holds a
// double quote, a line break or a character Windows-1252 cannot carry, or a
// number is not finite.
FileResult formatDataText(const ProjectData& d, Integer completeness, std::string& text);

// Writes formatDataText(d, completeness) to path with replaceFileContents.
FileResult writeDataFile(const std::string& path, const ProjectData& d, Integer completeness);

// Replaces the file at path by one holding bytes, atomically: a temporary
// file in the same folder is written, flushed to disk and renamed over it; on
// any failure the file is left as it was. The temporary file has no name until
// it is complete, so that a write killed half-way leaves nothing behind; the
// named temporaries of writes killed in the instant between naming and
// renaming are removed by the next write to the same file. Through a symbolic link the file
// the link leads to is replaced, in that file's folder, and the link stays. A
// replaced file keeps its permissions; a write-protected file, a folder or a
// device is refused. The message names path and the system's reason.
FileResult replaceFileContents(const std::string& path, std::string_view bytes);

// The checks replaceFileContents makes before it writes anything, alone: the
// same failure, nothing written.
FileResult checkReplaceable(const std::string& path);

// Lix saving a data file: formatMarker := 898, completeness item 0.
FileResult saveMainDataFile(const std::string& path, ProjectData& d);

// Writes formatDataText(d, completeness) as the exchange file: as
// replaceFileContents, except that the entry at path itself is replaced. The
// exchange file is the programs' own scratch file: a symbolic link of its name
// is replaced by the file (what it leads to is never written); a folder or
// another non-file of its name is refused.
FileResult writeExchangeFile(const std::string& path, const ProjectData& d, Integer completeness);

// Lix writing the exchange file (writeExchangeFile): formatMarker := 898,
// completeness item dataComplete.
FileResult saveMainExchangeFile(ProjectData& d, const std::string& path = kExchangeFileName);

// LixDati and LixMod writing the exchange file (writeExchangeFile): marker and kinds as held,
// completeness item dataComplete.
FileResult writeChildExchangeFile(const ProjectData& d, const std::string& path = kExchangeFileName);

// ---- Reading ----------------------------------------------------------------

// Reads the text of a file (as on disk) into d. The text is read into a copy
// of d, and d is replaced only when the whole file has been read: fields the
// file does not carry (work slots, the variable-load block of a 75-line file,
// dataComplete for LixDati) keep the values d had. On failure d is untouched
// and the message names the line, e.g. "riga 12: numero atteso - line 12:
// number expected".
ReadResult parseDataText(std::string_view bytes, ReadMode mode, ProjectData& d);

// Reads the file at path (at most kMaxDataFileSize bytes) with parseDataText.
// Reading "WXY" does not delete it: that is the caller's last step.
ReadResult readDataFile(const std::string& path, ReadMode mode, ProjectData& d);

// The tables of the variable-load block are not all filled: for some angle
// varLoad1 is 0, or varLoad2 is 0 with two variable-load points, or a life is 0.
// Meaningful only when the file had the block (noVariableBlock == 0).
bool tablesIncomplete(const ProjectData& d);

// Deletes the exchange file; a missing file is no error.
FileResult deleteExchangeFile(const std::string& path = kExchangeFileName);

} // namespace lix
