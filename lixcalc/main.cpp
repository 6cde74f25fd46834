// LixCalc: batch calculation of a Lix data file, printed as text or JSON.
#include "LixCalc.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return lix::batch::lixCalcMain(args, std::cout, std::cerr);
}
