// The smallest C++ program worth the name, built with the same flags as the report tool: what
// korvela-report's start and run are measured against.
#include <iostream>

int main() {
    std::cout << "Hello, world!\n";
    return 0;
}
