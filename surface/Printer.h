// The pages of one print command, each a display list on an A4 portrait sheet.
#pragma once

#include "Surface.h"

#include <functional>
#include <vector>

namespace lix {

class Printer {
public:
    // The page being drawn; a new one is started on first use after endPage().
    Surface& page();
    // Ends the page under way (one print job per page); nothing happens when
    // no page is open.
    void endPage();
    // The same, after finish has had the last word on the drawing of the page.
    void endPage(const std::function<void(std::vector<DrawOp>&)>& finish);
    bool hasOpenPage() const { return open_; }
    // Finished pages, in order.
    const std::vector<std::vector<DrawOp>>& pages() const { return pages_; }
    void clearPages() { pages_.clear(); }

private:
    Surface current_;
    bool open_ = false;
    std::vector<std::vector<DrawOp>> pages_;
};

} // namespace lix
