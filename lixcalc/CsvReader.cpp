// A small reader of comma-separated text: quoted fields, blanks, comments and every kind of line end.
#include "CsvReader.h"

namespace lix::batch {

namespace {

// Only spaces and tabs count as blanks; line ends are handled separately.
bool blank(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string& s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

} // namespace

CsvText readCsv(std::string_view text)
{
    CsvText out;
    std::size_t i = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        i = 3;
    int line = 1;
    const std::size_t n = text.size();
    // A failure drops every record read so far, so the caller never gets partial output.
    const auto fail = [&out](int at, const std::string& why) {
        out.ok = false;
        out.errorLine = at;
        out.error = "line " + std::to_string(at) + ": " + why;
        out.records.clear();
        return out;
    };
    // Consumes a line end at i (LF, CR LF or CR), counting the line.
    const auto lineEnd = [&]() {
        // CR LF counts as one line end, and a lone CR as one too, so line numbers match across all
        // three conventions.
        if (i < n && text[i] == '\r') {
            ++i;
            if (i < n && text[i] == '\n')
                ++i;
            ++line;
            return true;
        }
        if (i < n && text[i] == '\n') {
            ++i;
            ++line;
            return true;
        }
        return false;
    };

    while (i < n) {
        CsvRecord rec;
        rec.line = line;
        // A line holding only "  # note" gives a single empty field and is dropped; a line ","
        // gives two empty fields and is kept.
        bool anything = false;  // the record has a field or a separator
        for (;;) {
            // One field.
            std::size_t b = i;
            while (b < n && blank(text[b]))
                ++b;
            std::string field;
            if (b < n && text[b] == '"') {
                const int startLine = line;
                i = b + 1;
                for (;;) {
                    if (i >= n)
                        return fail(startLine, "a quote that is never closed");
                    const char c = text[i];
                    if (c == '"') {
                        // A doubled quote inside quotes adds one quote and keeps the field open.
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Line ends inside quotes are kept exactly as written and counted, so later
                    // error lines stay right.
                    if (c == '\r' || c == '\n') {
                        const bool crlf = c == '\r' && i + 1 < n && text[i + 1] == '\n';
                        field += crlf ? "\r\n" : std::string(1, c);
                        i += crlf ? 2 : 1;
                        ++line;
                        continue;
                    }
                    field += c;
                    ++i;
                }
                while (i < n && blank(text[i]))
                    ++i;
                // After the closing quote only blanks may come before a comma, a comment, a line
                // end or the end of the text.
                if (i < n && text[i] != ',' && text[i] != '#' && text[i] != '\r' && text[i] != '\n')
                    return fail(line, "text after a closing quote");
                anything = true;
            } else {
                i = b;
                while (i < n && text[i] != ',' && text[i] != '#' && text[i] != '\r' && text[i] != '\n') {
                    if (text[i] == '"')
                        return fail(line, "a quote inside an unquoted field");
                    field += text[i++];
                }
                field = trimmed(field);
                anything = anything || !field.empty();
            }
            rec.fields.push_back(std::move(field));
            // After a comma the loop reads another field, so "a," at the end of the text gives the
            // fields "a" and "".
            if (i < n && text[i] == ',') {
                ++i;
                anything = true;
                continue;
            }
            if (i < n && text[i] == '#')
                while (i < n && text[i] != '\r' && text[i] != '\n')
                    ++i;
            // At the end of the text lineEnd finds nothing, and the outer loop stops because i
            // equals n.
            lineEnd();
            break;
        }
        if (anything)
            out.records.push_back(std::move(rec));
    }
    out.ok = true;
    return out;
}

std::string csvField(std::string_view field)
{
    // Edge blanks would be trimmed on reading, so they force quotes. The empty field is written
    // unquoted and reads back empty.
    bool quote = !field.empty() && (blank(field.front()) || blank(field.back()));
    for (const char c : field)
        quote = quote || c == ',' || c == '"' || c == '#' || c == '\r' || c == '\n';
    if (!quote)
        return std::string(field);
    std::string q = "\"";
    // For example, say "hi" is written as "say ""hi""".
    for (const char c : field) {
        if (c == '"')
            q += '"';
        q += c;
    }
    return q + "\"";
}

} // namespace lix::batch
