// The calls of LixCalc's PDF module, the only part of LixCalc that uses Qt, loaded on demand.
#pragma once

#include "Surface.h"

#include <string>
#include <vector>

namespace lix::batch {

using PrintedPageList = std::vector<std::vector<DrawOp>>;

// File name of the module, beside the LixCalc program.
constexpr const char* kPdfModuleFile = "lixcalc-pdf.so";

// Changes with the calls below; with the size of a drawing operation it tells
// a module of another build, which is refused.
constexpr int kPdfModuleInterface = 1;
constexpr int pdfModuleStamp()
{
    return kPdfModuleInterface * 100000 + static_cast<int>(sizeof(DrawOp));
}

// The module's exported functions, looked up by these names.
extern "C" {
// pdfModuleStamp() of the module's build.
using PdfStampFn = int (*)();
// The pages as one A4-portrait PDF document titled *title, through the
// printing code of Lix; Qt is started at the first call and kept for the
// next. False with *why on failure.
using PdfRenderFn = bool (*)(const PrintedPageList* pages, const std::string* title, std::string* pdf,
                             std::string* why);
// Ends Qt; the last call.
using PdfFinishFn = void (*)();
}
constexpr const char* kPdfStampSymbol = "lixcalc_pdf_stamp";
constexpr const char* kPdfRenderSymbol = "lixcalc_pdf_render";
constexpr const char* kPdfFinishSymbol = "lixcalc_pdf_finish";

} // namespace lix::batch
