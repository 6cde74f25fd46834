// Reading and writing of the data files and of the exchange file "WXY".
#include "DataFile.h"

#include "Cp1252.h"
#include "Numbers.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lix {

namespace {

constexpr const char* kLineEnd = "\r\n";

// ---- Writing ----------------------------------------------------------------

// Names of the text fields, for the messages.
struct TextField {
    const char* italian;
    const char* english;
};

// Collects the lines of a file; the first failure is kept and ends the work.
class LineWriter {
public:
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    std::string& text() { return out_; }

    void integer(Integer v)
    {
        char buf[16];
        const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<int>(v));
        item(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
    }

    void number(double v)
    {
        if (!std::isfinite(v)) {
            fail("riga " + std::to_string(line_) + ": valore numerico non valido (infinito o indefinito) - line " +
                 std::to_string(line_) + ": invalid number (infinite or undefined)");
            return;
        }
        // At 15 digits the largest Doubles would round above the range and
        // could not be read back: write the largest 15-digit value instead.
        constexpr double kLargest15Digits = 1.79769313486231e308;
        if (std::fabs(v) > kLargest15Digits)
            item(v < 0 ? "-1.79769313486231E+308" : "1.79769313486231E+308");
        else
            item(fileNumberText(v));
    }

    void text(const std::string& utf8, const TextField& field)
    {
        for (char c : utf8) {
            if (c == '"') {
                fail(std::string(field.italian) + ": virgolette non ammesse nel file - " + field.english +
                     ": double quotes cannot be stored in the file");
                return;
            }
            if (c == '\r' || c == '\n' || c == '\0') {
                fail(std::string(field.italian) + ": caratteri di controllo (a capo) non ammessi - " +
                     field.english + ": control characters (line breaks) cannot be stored");
                return;
            }
        }
        std::string bytes;
        std::string bad;
        if (!utf8ToCp1252(utf8, bytes, bad)) {
            fail(std::string(field.italian) + ": il carattere \"" + bad +
                 "\" non è rappresentabile nel file (Windows-1252) - " + field.english + ": the character \"" +
                 bad + "\" cannot be stored in the file (Windows-1252)");
            return;
        }
        std::string quoted;
        quoted.reserve(bytes.size() + 2);
        quoted.push_back('"');
        quoted += bytes;
        quoted.push_back('"');
        item(quoted);
    }

    void endLine()
    {
        out_ += kLineEnd;
        first_ = true;
        ++line_;
    }

private:
    void item(std::string_view s)
    {
        if (failed())
            return;
        if (!first_)
            out_.push_back(',');
        out_ += s;
        first_ = false;
    }

    void fail(std::string message)
    {
        if (!failed())
            error_ = std::move(message);
    }

    std::string out_;
    std::string error_;
    bool first_ = true;
    int line_ = 1;
};

const TextField kNameS{"designazione del cuscinetto S", "designation of bearing S"};
const TextField kNameT{"designazione del cuscinetto T", "designation of bearing T"};
const TextField kSigla{"sigla", "sigla (title)"};
const TextField kArrangementText{"testo della disposizione", "arrangement text"};
const TextField kPlaceholder{"segnaposto", "placeholder"};

FileResult failure(std::string message)
{
    FileResult r;
    r.ok = false;
    r.message = std::move(message);
    return r;
}

FileResult success()
{
    FileResult r;
    r.ok = true;
    return r;
}

std::string reason(int err)
{
    return std::generic_category().message(err);
}

// `why` is a system reason or a message that already has both languages.
std::string cannotWrite(const std::string& path, const std::string& why)
{
    return "Impossibile scrivere il file \"" + path + "\" - Cannot write the file \"" + path + "\": " + why;
}

// A name for the temporary file that is unlikely to exist already.
std::string randomSuffix()
{
    std::uint64_t v = 0;
    try {
        std::random_device rd;
        v = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    } catch (...) {
        v = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    v ^= static_cast<std::uint64_t>(::getpid()) << 16;
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, 16);
    return std::string(buf, res.ptr);
}

bool writeAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Where a write to path lands: the path itself, or through symbolic links the
// file they lead to (which need not exist yet). A relative link is read from
// the folder of the link. Fails with ELOOP on a loop of links.
bool followLinks(const std::string& path, std::string& target, int& err)
{
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                err = errno;
                return false;
            }
            target = p;  // a new file (or a missing folder, which the write reports)
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            target = p;
            return true;
        }
        char buf[4096];
        const ssize_t n = ::readlink(p.c_str(), buf, sizeof buf);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof buf) {
            err = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        std::string to(buf, static_cast<std::size_t>(n));
        if (to.empty()) {
            err = ENOENT;
            return false;
        }
        const auto slash = p.rfind('/');
        if (to.front() != '/' && slash != std::string::npos)
            to = p.substr(0, slash + 1) + to;
        p = std::move(to);
    }
    err = ELOOP;
    return false;
}

// What a write of path replaces: the folder it goes into, the file name, and
// the file it replaces when there is one.
struct Target {
    std::string file;    // path, or the file its links lead to
    std::string dir;     // folder of file with its trailing '/', empty for the working directory
    std::string base;    // name of file in dir
    bool exists = false;
    struct stat st {};
};

// How a write treats a symbolic link at the path.
enum class Links {
    Follow,   // the file the link leads to is replaced (a data file chosen by the user)
    Replace,  // the link itself is replaced by the file (the exchange file)
};

// The checks before anything is written: a path that names a file (through
// its links, or itself as the entry to replace), not a folder or a device, a
// file that may be written, or a new file in a folder that exists and may be
// written.
FileResult checkTarget(const std::string& path, Links links, Target& t)
{
    if (path.empty())
        return failure(cannotWrite(path, "percorso vuoto - empty path"));
    int err = 0;
    if (links == Links::Follow) {
        if (!followLinks(path, t.file, err))
            return failure(cannotWrite(path, reason(err)));
    } else {
        t.file = path;
    }
    const auto slash = t.file.rfind('/');
    t.dir = slash == std::string::npos ? std::string() : t.file.substr(0, slash + 1);
    t.base = slash == std::string::npos ? t.file : t.file.substr(slash + 1);
    if (t.base.empty() || t.base == "." || t.base == "..")
        return failure(cannotWrite(path, "nome del file mancante - file name missing"));

    if (links == Links::Replace) {
        struct stat entry {};
        if (::lstat(t.file.c_str(), &entry) != 0) {
            if (errno != ENOENT)
                return failure(cannotWrite(path, reason(errno)));
        } else if (S_ISDIR(entry.st_mode)) {
            return failure(cannotWrite(path, reason(EISDIR)));
        } else if (S_ISLNK(entry.st_mode)) {
            // The link goes; whatever it leads to is not touched. The new
            // file gets the permissions of a new file.
            const std::string folder = t.dir.empty() ? "." : t.dir;
            if (::access(folder.c_str(), W_OK | X_OK) != 0)
                return failure(cannotWrite(path, reason(errno)));
            return success();
        } else if (!S_ISREG(entry.st_mode)) {
            return failure(cannotWrite(path, "non è un file normale - not a regular file"));
        }
    }

    t.exists = ::stat(t.file.c_str(), &t.st) == 0;
    if (t.exists) {
        if (S_ISDIR(t.st.st_mode))
            return failure(cannotWrite(path, reason(EISDIR)));
        // A device or a pipe is never replaced by a file of its own name.
        if (!S_ISREG(t.st.st_mode))
            return failure(cannotWrite(path, "non è un file normale - not a regular file"));
        // A write-protected file stays protected, although the rename could replace it.
        if (::access(t.file.c_str(), W_OK) != 0)
            return failure(cannotWrite(path, reason(errno)));
    } else {
        const std::string folder = t.dir.empty() ? "." : t.dir;
        if (::access(folder.c_str(), W_OK | X_OK) != 0)
            return failure(cannotWrite(path, reason(errno)));
    }
    return success();
}

// Temporary files of a write to base are named "." + base (at most 40
// characters) + "." + hex digits + ".tmp".
std::string temporaryPrefix(const std::string& base) { return "." + base.substr(0, 40) + "."; }

bool isOurTemporary(const std::string& name, const std::string& prefix)
{
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size() - suffix.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// A temporary file holds its name for a few microseconds (between its link
// and its rename); one older than this was left by a write that was killed.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(1);

// Removes the temporary files of earlier writes to t that were interrupted.
void removeStaleTemporaries(const Target& t)
{
    std::error_code ec;
    const std::filesystem::path folder = t.dir.empty() ? std::filesystem::path(".") : std::filesystem::path(t.dir);
    const std::string prefix = temporaryPrefix(t.base);
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isOurTemporary(name, prefix))
            continue;
        std::error_code ignored;
        if (!it->is_regular_file(ignored) || it->is_symlink(ignored))
            continue;
        const auto written = std::filesystem::last_write_time(it->path(), ignored);
        if (!ignored && now - written > kStaleTemporaryAge)
            std::filesystem::remove(it->path(), ignored);
    }
}

// A temporary file for t: unnamed where the file system allows it (it then
// vanishes with the process if the write is interrupted), else named. `named`
// is empty for an unnamed file.
int openTemporary(const Target& t, std::string& named, int& err)
{
    named.clear();
#ifdef O_TMPFILE
    const int fd = ::open(t.dir.empty() ? "." : t.dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0)
        return fd;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
        err = errno;
        return -1;
    }
#endif
    for (int attempt = 0; attempt < 50; ++attempt) {
        named = t.dir + temporaryPrefix(t.base) + randomSuffix() + ".tmp";
        const int named_fd = ::open(named.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (named_fd >= 0)
            return named_fd;
        if (errno != EEXIST)
            break;
    }
    err = errno;
    named.clear();
    return -1;
}

// Gives the unnamed temporary file fd a name in t's folder, for the rename.
bool nameTemporary(const Target& t, int fd, std::string& named, int& err)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 50; ++attempt) {
        named = t.dir + temporaryPrefix(t.base) + randomSuffix() + ".tmp";
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    err = errno;
    named.clear();
    return false;
}

// Replaces the file at path (by `links`: the file its links lead to, or the
// entry itself) by a file holding bytes: a temporary file in the target's
// folder is written and synced, then renamed over the target. On failure the
// temporary file is removed and the target is left as it was.
FileResult replaceFile(const std::string& path, std::string_view bytes, Links links)
{
    Target t;
    FileResult checked = checkTarget(path, links, t);
    if (!checked)
        return checked;
    removeStaleTemporaries(t);

    std::string tmp;
    int err = 0;
    const int fd = openTemporary(t, tmp, err);
    if (fd < 0)
        return failure(cannotWrite(path, reason(err)));

    if (!writeAll(fd, bytes))
        err = errno;
    // Keep the permissions of a file that is replaced.
    if (err == 0 && t.exists && ::fchmod(fd, t.st.st_mode & 07777) != 0)
        err = errno;
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (err == 0 && tmp.empty())
        nameTemporary(t, fd, tmp, err);
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && std::rename(tmp.c_str(), t.file.c_str()) != 0)
        err = errno;
    if (err != 0) {
        if (!tmp.empty())
            ::unlink(tmp.c_str());
        return failure(cannotWrite(path, reason(err)));
    }

    // Make the rename itself durable; the file is in place whatever this gives.
    const int dfd = ::open(t.dir.empty() ? "." : t.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return success();
}

// ---- Reading ----------------------------------------------------------------

struct ReadError {
    std::string message;
};

[[noreturn]] void fail(int line, int item, const char* italian, const char* english)
{
    const std::string l = std::to_string(line);
    if (item > 0) {
        const std::string i = std::to_string(item);
        throw ReadError{"riga " + l + ", elemento " + i + ": " + italian + " - line " + l + ", item " + i + ": " +
                        english};
    }
    throw ReadError{"riga " + l + ": " + italian + " - line " + l + ": " + english};
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Rounds to the nearest integer, halves to the even neighbour.
double roundHalfEven(double v)
{
    const double f = std::floor(v);
    const double frac = v - f;
    if (frac > 0.5)
        return f + 1;
    if (frac < 0.5)
        return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// Reads the lines of a file item by item. A comma or the line end ends a
// numeric item; a quoted string ends at its closing quote. Every line must
// hold exactly the items the layout gives it.
class ItemReader {
public:
    explicit ItemReader(std::string_view text) : text_(text)
    {
        contentEnd_ = text_.size();
        while (contentEnd_ > 0) {
            const char c = text_[contentEnd_ - 1];
            if (!isBlank(c) && c != '\r' && c != '\n')
                break;
            --contentEnd_;
        }
    }

    // Nothing but blank lines is left.
    bool atEnd() const { return pos_ >= contentEnd_; }
    int lineNumber() const { return lineNo_; }

    void beginLine(int number)
    {
        lineNo_ = number;
        item_ = 0;
        col_ = 0;
        if (atEnd())
            fail(number, 0, "file troppo corto, riga mancante", "file too short, line missing");
        const auto nl = text_.find('\n', pos_);
        const std::size_t end = nl == std::string_view::npos ? text_.size() : nl;
        line_ = text_.substr(pos_, end - pos_);
        pos_ = nl == std::string_view::npos ? text_.size() : nl + 1;
        if (!line_.empty() && line_.back() == '\r')
            line_.remove_suffix(1);
        if (line_.find('\r') != std::string_view::npos)
            fail(number, 0, "ritorno a capo (CR) isolato", "stray carriage return (CR)");
    }

    void endLine()
    {
        skipBlanks();
        if (col_ < line_.size())
            fail(lineNo_, item_ + 1, "elementi in eccesso", "too many items");
    }

    double number()
    {
        separator();
        auto end = line_.find(',', col_);
        if (end == std::string_view::npos)
            end = line_.size();
        const std::string_view raw = trim(line_.substr(col_, end - col_));
        col_ = end;
        return parseNumber(raw);
    }

    // An Integer item: rounded, halves to even, and within lo..hi.
    Integer integer(int lo = INT16_MIN, int hi = INT16_MAX)
    {
        return toInteger(number(), lo, hi);
    }

    Integer toInteger(double v, int lo = INT16_MIN, int hi = INT16_MAX) const
    {
        if (!(v > INT16_MIN - 1.0 && v < INT16_MAX + 1.0))
            fail(lineNo_, item_, "numero intero fuori campo", "integer out of range");
        const double r = roundHalfEven(v);
        if (r < lo || r > hi)
            fail(lineNo_, item_, "numero fuori campo", "number out of range");
        return static_cast<Integer>(r);
    }

    std::string text()
    {
        separator();
        skipBlanks();
        std::string_view raw;
        if (col_ < line_.size() && line_[col_] == '"') {
            const auto close = line_.find('"', col_ + 1);
            if (close == std::string_view::npos)
                fail(lineNo_, item_, "stringa non terminata", "unterminated string");
            raw = line_.substr(col_ + 1, close - col_ - 1);
            col_ = close + 1;
            skipBlanks();
            if (col_ < line_.size() && line_[col_] != ',')
                fail(lineNo_, item_, "virgola attesa dopo la stringa", "comma expected after the string");
        } else {
            // A text without quotes runs to the next comma, as the old runtime read it.
            auto end = line_.find(',', col_);
            if (end == std::string_view::npos)
                end = line_.size();
            raw = trim(line_.substr(col_, end - col_));
            col_ = end;
            if (raw.find('"') != std::string_view::npos)
                fail(lineNo_, item_, "virgolette non ammesse", "double quote not allowed");
        }
        std::string utf8;
        if (!cp1252ToUtf8(raw, utf8))
            fail(lineNo_, item_, "conversione del testo non riuscita (Windows-1252)",
                 "text conversion failed (Windows-1252)");
        return utf8;
    }

private:
    void skipBlanks()
    {
        while (col_ < line_.size() && isBlank(line_[col_]))
            ++col_;
    }

    void separator()
    {
        if (item_ > 0) {
            skipBlanks();
            if (col_ >= line_.size())
                fail(lineNo_, item_ + 1, "elemento mancante", "item missing");
            if (line_[col_] != ',')
                fail(lineNo_, item_ + 1, "virgola attesa", "comma expected");
            ++col_;
        }
        ++item_;
    }

    // Sign, digits with an optional point (a leading point too), optional
    // exponent with E or D; nothing else.
    double parseNumber(std::string_view raw) const
    {
        std::string buf;
        std::size_t i = 0;
        if (i < raw.size() && (raw[i] == '+' || raw[i] == '-')) {
            if (raw[i] == '-')
                buf.push_back('-');
            ++i;
        }
        bool digits = false;
        while (i < raw.size() && raw[i] >= '0' && raw[i] <= '9') {
            buf.push_back(raw[i++]);
            digits = true;
        }
        if (i < raw.size() && raw[i] == '.') {
            buf.push_back(raw[i++]);
            while (i < raw.size() && raw[i] >= '0' && raw[i] <= '9') {
                buf.push_back(raw[i++]);
                digits = true;
            }
        }
        if (!digits)
            fail(lineNo_, item_, "numero atteso", "number expected");
        if (i < raw.size() && (raw[i] == 'E' || raw[i] == 'e' || raw[i] == 'D' || raw[i] == 'd')) {
            buf.push_back('e');
            ++i;
            if (i < raw.size() && (raw[i] == '+' || raw[i] == '-'))
                buf.push_back(raw[i++]);
            bool expDigits = false;
            while (i < raw.size() && raw[i] >= '0' && raw[i] <= '9') {
                buf.push_back(raw[i++]);
                expDigits = true;
            }
            if (!expDigits)
                fail(lineNo_, item_, "numero atteso", "number expected");
        }
        if (i != raw.size())
            fail(lineNo_, item_, "numero atteso", "number expected");
        double v = 0;
        const auto res = std::from_chars(buf.data(), buf.data() + buf.size(), v);
        if (res.ec == std::errc::result_out_of_range)
            fail(lineNo_, item_, "numero fuori campo", "number out of range");
        if (res.ec != std::errc() || res.ptr != buf.data() + buf.size() || !std::isfinite(v))
            fail(lineNo_, item_, "numero atteso", "number expected");
        return v;
    }

    std::string_view text_;
    std::size_t contentEnd_ = 0;
    std::size_t pos_ = 0;
    std::string_view line_;
    std::size_t col_ = 0;
    int lineNo_ = 0;
    int item_ = 0;
};

bool isMain(ReadMode mode)
{
    return mode == ReadMode::MainDataFile || mode == ReadMode::MainExchangeFile;
}

// Reads the whole layout into t and applies the corrections of the reader.
void readLayout(ItemReader& r, ReadMode mode, ProjectData& t, ReadResult& res)
{
    r.beginLine(1);
    t.geometryDone = r.integer();
    t.loadsDone = r.integer();
    t.bearingsDone = r.integer();
    t.arrangement = r.integer();
    t.loadCount = r.integer(0, 6);  // the arrays hold six loading points
    t.hasGearLoads = r.integer();
    t.obliqueBearings = r.integer();
    t.span = r.number();
    t.speed = r.number();
    t.coaxialLoad = r.number();
    t.clearanceS = r.integer();
    r.endLine();

    r.beginLine(2);
    t.sectionCount = r.integer(INT16_MIN, 6);  // six section slots
    r.integer();  // reserved
    t.clearanceT = r.integer();
    r.number();  // placeholder
    r.endLine();

    r.beginLine(3);
    if (isMain(mode)) {
        // Older programs left large values here; they mean "no marker, no kinds".
        const double a = r.number();
        t.formatMarker = a > 1000 ? Integer{0} : r.toInteger(a);
        const double b = r.number();
        t.bearingKindS = b > 1000 ? Integer{0} : r.toInteger(b);
        const double c = r.number();
        t.bearingKindT = c > 1000 ? Integer{0} : r.toInteger(c);
    } else {
        t.formatMarker = r.integer();
        t.bearingKindS = r.integer();
        t.bearingKindT = r.integer();
    }
    for (int k = 0; k < 4; ++k)
        r.number();  // placeholders
    const double f = r.number();
    if (mode == ReadMode::MainExchangeFile || mode == ReadMode::LixMod)
        t.dataComplete = r.toInteger(f);
    else if (mode == ReadMode::MainDataFile)
        t.dataComplete = 1;
    r.endLine();

    for (int i = 9; i <= 14; ++i) {
        r.beginLine(i - 5);
        t.sectionZ[i] = r.number();
        r.endLine();
    }
    for (int i = 1; i <= 6; ++i) {
        r.beginLine(9 + i);
        t.loadKind[i] = r.integer();
        r.endLine();
    }
    for (int i = 1; i <= 16; ++i) {
        r.beginLine(15 + i);
        t.bearingData[i] = r.number();
        r.endLine();
    }
    for (int n = 1; n <= 42; ++n) {
        r.beginLine(31 + n);
        t.loadParam[n] = r.number();
        t.loadComp[n] = r.number();
        r.endLine();
    }

    r.beginLine(74);
    t.bearingName[1] = r.text();
    t.bearingName[2] = r.text();
    t.sigla = r.text();
    r.text();  // placeholder
    t.arrangementText = r.text();
    r.endLine();

    r.beginLine(75);
    for (int k = 0; k < 8; ++k)
        r.text();  // placeholders
    r.endLine();

    res.noVariableBlock = r.atEnd() ? 1 : 0;
    res.tableMarker = 0;
    if (!res.noVariableBlock) {
        r.beginLine(76);
        t.variableCount = r.integer();
        t.variableIndex1 = r.integer(0, 6);  // numbers of loading points
        t.variableIndex2 = r.integer(0, 6);
        t.tableState = r.integer();
        t.reservedV5 = r.integer();
        t.requiredLife = r.number();
        t.variableRatio = r.number();
        t.angleStep = r.integer();
        t.baseRotation = r.integer();
        t.directionState = r.integer();
        r.endLine();

        r.beginLine(77);
        t.reservedV6 = r.number();
        res.tableMarker = r.integer();
        for (int k = 0; k < 4; ++k)
            r.number();  // placeholders
        for (int k = 0; k < 3; ++k)
            r.text();  // placeholders
        r.endLine();

        for (int j = 0; j <= 73; ++j) {
            r.beginLine(78 + j);
            t.varLoad1[j] = r.number();
            t.varLoad2[j] = r.number();
            r.endLine();
        }
        if (r.atEnd()) {
            // A file that ends after the loads: the lives stay 0.
            t.varLifeS.fill(0);
            t.varLifeT.fill(0);
        } else {
            for (int j = 0; j <= 73; ++j) {
                r.beginLine(152 + j);
                t.varLifeS[j] = r.number();
                t.varLifeT[j] = r.number();
                r.endLine();
            }
            if (!r.atEnd())
                fail(226, 0, "righe in eccesso dopo la fine dei dati", "extra lines after the end of the data");
        }
    }

    // Tables are valid only under the table marker.
    if (res.tableMarker != kTableMarker) {
        t.tableState = 0;
        t.varLoad1.fill(0);
        t.varLoad2.fill(0);
        t.varLifeS.fill(0);
        t.varLifeT.fill(0);
    }

    // Clearance classes outside 2..4: "not given" in Lix, "normal" in the child
    // programs. LixMod uses the class only for deep-groove ball bearings and
    // writes back what it read for the other kinds, so that a review confirmed
    // without a change gives the data set back as it came.
    const Integer fallback = isMain(mode) ? 0 : 2;
    const bool everyKind = mode != ReadMode::LixMod;
    if ((t.clearanceS < 2 || t.clearanceS > 4) && (everyKind || t.bearingKindS == BearingDeepGrooveBall))
        t.clearanceS = fallback;
    if ((t.clearanceT < 2 || t.clearanceT > 4) && (everyKind || t.bearingKindT == BearingDeepGrooveBall))
        t.clearanceT = fallback;

    // Older files carry neither the arrangement text nor the bearing kinds.
    if (isMain(mode) && t.formatMarker != kFormatMarker) {
        if (t.arrangement >= 0 && t.arrangement <= 5)
            t.arrangementText = arrangementTextOf(t.arrangement);
        deriveBearingKinds(t);
    }
}

std::string tooLarge()
{
    return "File troppo grande per un file di dati (oltre " + std::to_string(kMaxDataFileSize / 1024) +
           " kB) - File too large for a data file (over " + std::to_string(kMaxDataFileSize / 1024) + " kB)";
}

} // namespace

// ---- Public interface ---------------------------------------------------------

FileResult formatDataText(const ProjectData& d, Integer completeness, std::string& text)
{
    text.clear();
    LineWriter w;

    // 1: general data
    w.integer(d.geometryDone);
    w.integer(d.loadsDone);
    w.integer(d.bearingsDone);
    w.integer(d.arrangement);
    w.integer(d.loadCount);
    w.integer(d.hasGearLoads);
    w.integer(d.obliqueBearings);
    w.number(d.span);
    w.number(d.speed);
    w.number(d.coaxialLoad);
    w.integer(d.clearanceS);
    w.endLine();
    // 2
    w.integer(d.sectionCount);
    w.integer(0);
    w.integer(d.clearanceT);
    w.number(0);
    w.endLine();
    // 3: format marker, bearing kinds, completeness
    w.integer(d.formatMarker);
    w.integer(d.bearingKindS);
    w.integer(d.bearingKindT);
    for (int k = 0; k < 4; ++k)
        w.number(0);
    w.number(completeness);
    w.endLine();
    // 4-9: sections
    for (int i = 9; i <= 14; ++i) {
        w.number(d.sectionZ[i]);
        w.endLine();
    }
    // 10-15: kinds of the loading points
    for (int i = 1; i <= 6; ++i) {
        w.integer(d.loadKind[i]);
        w.endLine();
    }
    // 16-31: bearings
    for (int i = 1; i <= 16; ++i) {
        w.number(d.bearingData[i]);
        w.endLine();
    }
    // 32-73: parameters and components of the loading points
    for (int n = 1; n <= 42; ++n) {
        w.number(d.loadParam[n]);
        w.number(d.loadComp[n]);
        w.endLine();
    }
    // 74-75: texts
    w.text(d.bearingName[1], kNameS);
    w.text(d.bearingName[2], kNameT);
    w.text(d.sigla, kSigla);
    w.text(std::string(), kPlaceholder);
    w.text(d.arrangementText, kArrangementText);
    w.endLine();
    for (int k = 0; k < 8; ++k)
        w.text(std::string(), kPlaceholder);
    w.endLine();

    // 76-225: variable-load block
    if (d.variableCount != 0) {
        w.integer(d.variableCount);
        w.integer(d.variableIndex1);
        w.integer(d.variableIndex2);
        w.integer(d.tableState);
        w.integer(d.reservedV5);
        w.number(d.requiredLife);
        w.number(d.variableRatio);
        w.integer(d.angleStep);
        w.integer(d.baseRotation);
        w.integer(d.directionState);
        w.endLine();
        w.number(d.reservedV6);
        w.integer(static_cast<Integer>(d.tableState == 2 ? kTableMarker : 0));
        for (int k = 0; k < 4; ++k)
            w.number(0);
        for (int k = 0; k < 3; ++k)
            w.text(std::string(), kPlaceholder);
        w.endLine();
        for (int j = 0; j <= 73; ++j) {
            w.number(d.varLoad1[j]);
            w.number(d.varLoad2[j]);
            w.endLine();
        }
        for (int j = 0; j <= 73; ++j) {
            w.number(d.varLifeS[j]);
            w.number(d.varLifeT[j]);
            w.endLine();
        }
    }

    if (w.failed())
        return failure(w.error());
    text = std::move(w.text());
    return success();
}

namespace {

FileResult writeDataText(const std::string& path, const ProjectData& d, Integer completeness, Links links)
{
    std::string text;
    FileResult r = formatDataText(d, completeness, text);
    if (!r.ok) {
        r.message = cannotWrite(path, r.message);
        return r;
    }
    return replaceFile(path, text, links);
}

} // namespace

FileResult writeDataFile(const std::string& path, const ProjectData& d, Integer completeness)
{
    return writeDataText(path, d, completeness, Links::Follow);
}

FileResult writeExchangeFile(const std::string& path, const ProjectData& d, Integer completeness)
{
    return writeDataText(path, d, completeness, Links::Replace);
}

FileResult replaceFileContents(const std::string& path, std::string_view bytes)
{
    return replaceFile(path, bytes, Links::Follow);
}

FileResult checkReplaceable(const std::string& path)
{
    Target t;
    return checkTarget(path, Links::Follow, t);
}

FileResult saveMainDataFile(const std::string& path, ProjectData& d)
{
    d.formatMarker = kFormatMarker;
    return writeDataFile(path, d, 0);
}

FileResult saveMainExchangeFile(ProjectData& d, const std::string& path)
{
    d.formatMarker = kFormatMarker;
    return writeExchangeFile(path, d, d.dataComplete);
}

FileResult writeChildExchangeFile(const ProjectData& d, const std::string& path)
{
    return writeExchangeFile(path, d, d.dataComplete);
}

ReadResult parseDataText(std::string_view bytes, ReadMode mode, ProjectData& d)
{
    ReadResult res;
    if (bytes.size() > kMaxDataFileSize) {
        res.message = tooLarge();
        return res;
    }
    if (bytes.find('\0') != std::string_view::npos) {
        res.message = "Il file non è un file di testo (contiene byte nulli) - Not a text file (contains NUL bytes)";
        return res;
    }
    ProjectData t = d;
    try {
        ItemReader reader(bytes);
        readLayout(reader, mode, t, res);
    } catch (const ReadError& e) {
        res.noVariableBlock = 0;
        res.tableMarker = 0;
        res.message = e.message;
        return res;
    }
    d = std::move(t);
    res.ok = true;
    return res;
}

ReadResult readDataFile(const std::string& path, ReadMode mode, ProjectData& d)
{
    ReadResult res;
    const std::string head = "File \"" + path + "\": ";
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        res.message = head + "non trovato - not found";
        return res;
    }
    if (!std::filesystem::is_regular_file(status)) {
        res.message = head + "non è un file di dati - not a data file";
        return res;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        const std::string why = reason(errno);
        res.message = head + "non leggibile (" + why + ") - cannot be read (" + why + ")";
        return res;
    }
    std::string bytes;
    char buf[8192];
    bool bad = false;
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, f);
        bytes.append(buf, n);
        if (bytes.size() > kMaxDataFileSize)
            break;
        if (n < sizeof buf) {
            bad = std::ferror(f) != 0;
            break;
        }
    }
    std::fclose(f);
    if (bad) {
        res.message = head + "errore di lettura - read error";
        return res;
    }
    if (bytes.size() > kMaxDataFileSize) {
        res.message = head + tooLarge();
        return res;
    }
    res = parseDataText(bytes, mode, d);
    if (!res.ok)
        res.message = head + res.message;
    return res;
}

bool tablesIncomplete(const ProjectData& d)
{
    for (int j = 0; j <= 73; ++j) {
        if (d.varLoad1[j] == 0 || (d.variableCount == 2 && d.varLoad2[j] == 0) || d.varLifeS[j] == 0 ||
            d.varLifeT[j] == 0)
            return true;
    }
    return false;
}

FileResult deleteExchangeFile(const std::string& path)
{
    if (std::remove(path.c_str()) == 0 || errno == ENOENT)
        return success();
    const std::string why = reason(errno);
    return failure("Impossibile cancellare il file \"" + path + "\": " + why + " - Cannot delete the file \"" +
                   path + "\": " + why);
}

} // namespace lix
