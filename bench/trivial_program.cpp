// The reference of the process benchmarks: a C++ program that starts, writes a line and ends.
#include <iostream>

int main()
{
    std::cout << "{}\n";
    return 0;
}
