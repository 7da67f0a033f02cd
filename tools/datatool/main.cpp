/*
 * Hands the arguments after the program name to run and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/datatool/Commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return datatool::run(args, std::cout, std::cerr);
}
