// The checks of a PDF file's path before anything is written (no Qt).
#include "PdfFile.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace lix::batch {

// Throws std::runtime_error naming the path and the reason, and returns only when the file could
// be written.
void checkPdfTarget(const std::string& path)
{
    namespace fs = std::filesystem;
    const auto refuse = [&path](const char* why) {
        throw std::runtime_error(path + ": cannot write the PDF file (" + why + ")");
    };
    std::error_code ec;
    const fs::path target(path);
    // With ec, an error from status gives a status that does not exist, so the path is then
    // checked as a new file.
    const fs::file_status st = fs::status(target, ec);
    if (fs::exists(st)) {
        if (!fs::is_regular_file(st))
            refuse("not a file");
        if (::access(path.c_str(), W_OK) != 0)
            refuse("write-protected");
        // A writable regular file can be overwritten whatever its folder allows.
        return;
    }
    fs::path folder = target.parent_path();
    // A bare name such as "out.pdf" has an empty parent path, so the current folder is checked.
    if (folder.empty())
        folder = ".";
    if (!fs::is_directory(folder, ec))
        refuse("no such folder");
    // A new entry needs both write and search permission on its folder.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        refuse("folder not writable");
}

} // namespace lix::batch
