// terrain_package: check a terrain folder or package, or build the package from a folder.
#include <iostream>

#include "tools/package/PackageTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string out, err;
    const int code = PackageTool::Run(args, out, err);
    std::cout << out;
    std::cerr << err;
    return code;
}
