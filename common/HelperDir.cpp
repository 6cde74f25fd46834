// Where a program of Lix finds the programs and the module it starts or loads.
#include "HelperDir.h"

#include <filesystem>
#include <system_error>

#ifndef LIX_HELPER_RELDIR
#error "LIX_HELPER_RELDIR: the helper folder relative to the program folder of an install tree"
#endif

namespace lix {

std::string helperDir(const std::string& ownDir, const std::string& helper)
{
    namespace fs = std::filesystem;
    if (ownDir.empty())
        return std::string();
    const fs::path own = fs::path(ownDir) / "";  // always a folder: "a/b" and "a/b/" alike
    std::error_code ec;
    fs::path folder = own;
    if (!fs::exists(own / helper, ec))
        folder = (own / LIX_HELPER_RELDIR / "").lexically_normal();
    return folder.string();
}

} // namespace lix
