// korvela-report: prints what is in a plan data file, for checking and scripting.
#include <iostream>
#include <string>
#include <vector>

#include "tools/ReportCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return korvela::runReport(args, std::cout, std::cerr);
}
