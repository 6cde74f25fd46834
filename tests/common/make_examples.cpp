// Writes the example data files into a folder (default: examples).
#include "Examples.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    // The first argument names the folder, otherwise "examples" relative to the working folder;
    // the folder must already exist.
    const std::string dir = argc > 1 ? argv[1] : "examples";
    try {
        for (const auto& e : lix::buildExamples()) {
            const std::string path = dir + "/" + e.fileName;
            // Binary mode keeps the CR LF bytes as built, and trunc drops any tail of a longer
            // older file.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(e.bytes.data(), static_cast<std::streamsize>(e.bytes.size()));
            // The stream is closed before it is checked, so a failed final flush also counts as a
            // failed write.
            out.close();
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
            std::printf("%s: %s\n", e.fileName.c_str(), e.description.c_str());
        }
    } catch (const std::exception& e) {
        // Reports a text the writer refused and ends with status 1.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
