// LixMod: review and change of the data set that Lix hands over through "WXY".
#include "EntryForm.h"

int main(int argc, char** argv)
{
    return lix::form::runEntryProgram(argc, argv, lix::form::Mode::LixMod);
}
