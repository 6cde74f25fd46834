// The menu and the prompts of the main window, on the controls of the program state.
#include "Menu.h"

#include "InputCycle.h"

namespace lix {

void sCommSi(LixState& s)
{
    s.screen.clear();
    // Command6 is skipped here, because its visibility is decided below.
    for (int n = 1; n <= 10; ++n)
        if (n != 6)
            s.c("Command", n).visible = true;
    sLabNo(s);
    const ProjectData& d = s.data;
    for (int n : {3, 4, 5, 9})
        s.c("Command", n).enabled = d.dataComplete != 0 && !waitingForReturn(s);
    Control& c6 = s.c("Command6");
    if (d.variableCount != 0) {
        c6.visible = true;
        // This branch only disables Command6, so otherwise it keeps its earlier enabled state.
        if (s.tablesIncomplete != 0 || d.dataComplete == 0)
            c6.enabled = false;
    } else {
        c6.visible = false;
    }
    // Checked last, so it enables Command6 even with incomplete data or tables, and even when it
    // is hidden.
    if (d.tableState > 0 && d.angleStep == 10)
        c6.enabled = true;
    s.focus = "Text88";
}

void sCommNo(LixState& s)
{
    s.focus = "Text88";
    for (int n = 1; n <= 10; ++n)
        s.c("Command", n).visible = false;
    s.c("Label1").visible = false;
    s.screen.clear();
}

void sLabNo(LixState& s)
{
    Control& l1 = s.c("Label1");
    l1.caption.clear();
    l1.visible = false;
    for (int n = 81; n <= 84; ++n) {
        for (const char* prefix : {"Label", "Text"}) {
            Control& ctl = s.c(prefix, n);
            ctl.caption.clear();
            ctl.visible = false;
        }
    }
}

void setOptionCaption(LixState& s, bool variableLoads)
{
    // Only the caption changes; variableCount is not touched.
    s.c("Command1").caption = variableLoads ? kCaptionVariable : kCaptionFixed;
}

void showLabel1(LixState& s, const std::string& caption)
{
    Control& l1 = s.c("Label1");
    l1.caption = caption;
    l1.visible = true;
}

void disableOutputCommands(LixState& s)
{
    for (int n : {3, 4, 5, 9})
        s.c("Command", n).enabled = false;
}

void openRequiredLifePrompt(LixState& s)
{
    s.c("Text84").caption.clear();
    s.c("Label84").visible = true;
    s.c("Text84").visible = true;
    s.focus = "Text84";
}

} // namespace lix
