// PDF documents of printed pages for the batch command, made by the PDF module beside the program.
#include "PdfFile.h"

#include <dlfcn.h>
#include <unistd.h>

namespace lix::batch {

std::string programFolder()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    // readlink adds no terminator and truncates without warning, so a result that fills the whole
    // buffer may be a cut path; that case also gives an empty folder.
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf)
        return std::string();
    const std::string exe(buf, static_cast<std::size_t>(n));
    const auto slash = exe.rfind('/');
    // The part up to and including the last '/', so PdfMaker can put a file name right after it.
    return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

// finish_ is set only after a module passed the stamp check, so Qt is ended only in a module that
// load accepted.
PdfMaker::~PdfMaker()
{
    // The module stays loaded: Qt may have left handlers that point into it.
    if (finish_)
        finish_();
}

bool PdfMaker::load(std::string& why)
{
    // The first attempt decides for the whole run: later calls repeat its result and message
    // without calling dlopen again.
    if (tried_) {
        why = loadError_;
        return render_ != nullptr;
    }
    tried_ = true;
    if (folder_.empty()) {
        loadError_ = "the folder of the program is unknown, so is its PDF module";
    } else {
        const std::string path = folder_ + kPdfModuleFile;
        // RTLD_NOW resolves every symbol now, so a missing dependency fails here and not during a
        // render; RTLD_LOCAL keeps the module's symbols out of the global namespace.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* e = ::dlerror();
            loadError_ = "PDF output not available: " + std::string(e ? e : path);
        } else {
            const auto stamp = reinterpret_cast<PdfStampFn>(::dlsym(module, kPdfStampSymbol));
            const auto render = reinterpret_cast<PdfRenderFn>(::dlsym(module, kPdfRenderSymbol));
            const auto finish = reinterpret_cast<PdfFinishFn>(::dlsym(module, kPdfFinishSymbol));
            // The stamp joins the interface number and sizeof(DrawOp); a module whose stamp
            // differs from this build's is refused before render_ is set, so make never calls into
            // it.
            if (!stamp || !render || !finish || stamp() != pdfModuleStamp()) {
                loadError_ = "PDF output not available: " + path + " belongs to another build of LixCalc";
            } else {
                // A non-null render_ is the success flag that this and every later call return.
                render_ = render;
                finish_ = finish;
            }
        }
    }
    why = loadError_;
    return render_ != nullptr;
}

bool PdfMaker::make(const PrintedPageList& pages, const std::string& title, std::string& pdf, std::string& why)
{
    if (!load(why))
        return false;
    return render_(&pages, &title, &pdf, &why);
}

} // namespace lix::batch
