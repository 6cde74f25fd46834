// LixMod on a plain Form: an exchange file written from an example as Lix writes
// it, the program started on it, events, the free text as lines, golden files.
#pragma once

#include "Form.h"

#include <string>
#include <vector>

namespace lix::form::reviewtest {

// A fresh folder under the system temporary folder, removed with its files.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string exchange() const { return path("WXY"); }

private:
    std::string dir_;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);

// An example data file of examples/ as Lix holds it after reading it.
ProjectData loadExample(const std::string& fileName);

// Writes dir/WXY from d as Lix does before it starts LixMod; returns the bytes written.
std::string writeExchange(const TempDir& dir, ProjectData& d);

// LixMod started on dir/WXY on a screen screenWidthPx wide.
void startMod(Form& f, const TempDir& dir, int screenWidthPx = 1280);

void click(Form& f, const std::string& control);
// Types text into box (replacing its text) and presses Enter.
void enter(Form& f, const std::string& box, const std::string& text);
void key(Form& f, const std::string& control, int code);
// Enter in the sigla box as it stands, after the confirmation of the overview.
void acceptSigla(Form& f);

// The free text of the surface, one "y x |text|" line per text.
std::vector<std::string> surfaceLines(const Form& f);
// A screen as text for a golden file: the free text, one "y x |text|" line per
// text, then "name |caption|" for each of the named controls.
std::string screenText(const Form& f, const std::vector<std::string>& controls = {});
// "name |caption|" for each of the named controls, " hidden" after a hidden one.
std::string captionLines(const Form& f, const std::vector<std::string>& controls);
// The screens of one test gathered for one golden file, each under "== heading".
class Screens {
public:
    void add(const std::string& heading, const std::string& text) { text_ += "== " + heading + "\n" + text; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};
// The texts printed at height y.
std::vector<std::string> textsAt(const Form& f, double y);
bool hasText(const Form& f, const std::string& text);
// Names of the visible overview buttons among Command19..Command29, "19 20 ...".
std::string visibleReviewButtons(const Form& f);

// Item `item` (1-based) of line `line` (1-based) of a data file's text set to
// value (a text item with its quotes); commas inside quotes separate nothing.
std::string withItem(const std::string& bytes, int line, int item, const std::string& value);

// Item `item` of line `line` of a data file's text becomes `value`.
struct Edit {
    int line;
    int item;
    std::string value;
};

// The exchange file read, as LixMod writes it back: complete, the done flags
// set, the clearance class of a deep-groove ball bearing outside 2..4 as the
// normal class (other kinds keep theirs), and the edits.
std::string writtenBack(const std::string& read, const std::vector<Edit>& edits = {});

// Compares text with golden/<name>; LIX_UPDATE_GOLDEN set rewrites the file
// instead (review it before committing). A mismatch leaves <name>.actual in the
// working folder for a diff.
void expectGolden(const std::string& name, const std::string& text);

} // namespace lix::form::reviewtest
