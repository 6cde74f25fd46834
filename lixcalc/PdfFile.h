// PDF documents of printed pages for the batch command, made by the PDF module beside the program.
#pragma once

#include "HelperDir.h"
#include "PdfModule.h"

#include <string>

namespace lix::batch {

// The folder of the running program, from /proc/self/exe, with a trailing
// '/'; empty when the system does not tell it.
std::string programFolder();

// Makes PDF documents through the PDF module kPdfModuleFile beside the running
// program or in the helper folder of an install (never through a search path).
// The module, and Qt with it, is loaded at the first document and kept for the
// next ones.
class PdfMaker {
public:
    explicit PdfMaker(std::string folder = helperDir(programFolder(), kPdfModuleFile)) : folder_(std::move(folder)) {}
    ~PdfMaker();
    PdfMaker(const PdfMaker&) = delete;
    PdfMaker& operator=(const PdfMaker&) = delete;

    // The pages as one A4-portrait PDF document titled title, in pdf. False
    // with why when the module cannot be loaded or cannot make it.
    bool make(const PrintedPageList& pages, const std::string& title, std::string& pdf, std::string& why);

private:
    bool load(std::string& why);

    std::string folder_;
    bool tried_ = false;
    std::string loadError_;
    PdfRenderFn render_ = nullptr;
    PdfFinishFn finish_ = nullptr;
};

} // namespace lix::batch
