// The pages of one print command.
#include "Printer.h"

namespace lix {

Surface& Printer::page()
{
    if (!open_) {
        current_ = Surface();
        current_.setBackColor(kWhite);
        // A4 portrait at the 300 dpi of the printers the layout was made for.
        current_.setDeviceSize(2480, 3508, 300);
        current_.clear();
        open_ = true;
    }
    return current_;
}

void Printer::endPage()
{
    endPage(nullptr);
}

void Printer::endPage(const std::function<void(std::vector<DrawOp>&)>& finish)
{
    if (!open_)
        return;
    pages_.push_back(current_.ops());
    if (finish)
        finish(pages_.back());
    open_ = false;
}

} // namespace lix
