// LixDati: entry of a new data set, field by field, exchanged with Lix through "WXY".
#include "EntryForm.h"

int main(int argc, char** argv)
{
    return lix::form::runEntryProgram(argc, argv, lix::form::Mode::LixDati);
}
