// Plain-text form of screen pages, and the whole screen report as text for the batch command.
#include "ReportText.h"

#include "Report.h"
#include "Utf8.h"

#include <algorithm>
#include <cmath>

namespace lix {


std::vector<std::string> displayListText(const std::vector<DrawOp>& ops)
{
    // Only text operations with some text count; lines and other drawing are ignored.
    std::vector<const DrawOp*> texts;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Text && !op.text.empty())
            texts.push_back(&op);
    // Stable sort by height, so pieces at the same y keep their drawing order.
    std::stable_sort(texts.begin(), texts.end(), [](const DrawOp* a, const DrawOp* b) { return a->y1 < b->y1; });

    std::vector<std::string> lines;
    for (std::size_t i = 0; i < texts.size();) {
        std::size_t j = i + 1;
        // A row is every piece within 1.0 in y of its first piece. The limit is measured from that
        // first piece, not from the previous one.
        while (j < texts.size() && texts[j]->y1 - texts[i]->y1 <= 1.0)
            ++j;
        std::vector<const DrawOp*> row(texts.begin() + static_cast<long>(i), texts.begin() + static_cast<long>(j));
        std::stable_sort(row.begin(), row.end(), [](const DrawOp* a, const DrawOp* b) { return a->x1 < b->x1; });

        std::string line;
        std::size_t width = 0;
        const DrawOp* prev = nullptr;
        for (const DrawOp* op : row) {
            // A piece 3 or more units to the right of the previous piece starts at its own column;
            // closer pieces, such as a Greek letter and the text after it, are joined directly.
            if (!prev || op->x1 - prev->x1 >= 3.0) {
                // Columns come from the x position, e.g. x = 42 with a column width of 2 gives
                // column 21. Negative x is clamped to column 0.
                const long col = std::lround(std::max(0.0, op->x1) / kTextColumnWidth);
                const std::size_t target = static_cast<std::size_t>(col);
                // If earlier text already reaches the target column, a single space keeps the two
                // pieces apart rather than overlapping them.
                if (prev && width >= target) {
                    line += ' ';
                    ++width;
                } else {
                    line.append(target - width, ' ');
                    width = target;
                }
            }
            line += op->text;
            // Width counts UTF-8 characters, not bytes, so "°" or "ß" take one column.
            width += utf8Count(op->text);
            prev = op;
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(line);
        i = j;
    }
    return lines;
}

std::string screenReportText(const ProjectData& d, const CalcResults& r)
{
    Surface screen;
    Printer printer;
    TextPage page(screen, printer, d);
    std::string out;
    int reportPage = 0;
    // A report has at most a handful of screens; the bound only guards the loop.
    for (int n = 0; n < 100; ++n) {
        if (n > 0)
            out += "\f\n";
        // On page 4 with variable loads and a table state below 0, the required-life prompt stands
        // in place of the page. Its caption is written and the text ends.
        if (reportPosition(reportPage).page == 4 && d.variableCount != 0 && d.tableState < 0) {
            // The required-life prompt, on a clean screen.
            out += std::string(kLifeTooHighCaption) + "\n";
            break;
        }
        // Clearing first leaves only this screen's operations in the display list.
        screen.clear();
        const ReportScreen shown = drawReportScreen(d, r, page, reportPage);
        for (const std::string& l : displayListText(screen.ops()))
            out += l + "\n";
        // The text stops when the report ends, and also after the tables, where the next key would
        // offer a new required life.
        if (shown.next == 0 || shown.offerLifeChange)
            break;
        reportPage = shown.next;
    }
    return out;
}

} // namespace lix
