/*
 * Runs the packer from the command line and reports how many packages were made anew. PlanLibrary
 * finishes before WriteLibrary starts, so a fault it throws comes before the output is touched.
 * Exit codes are 0 for success, 1 for a failure and 2 for wrong usage.
 */
#include <QCoreApplication>
#include <iostream>

#include "Plan.h"

namespace {

constexpr const char* Usage = R"(Usage: moonvale-pack CONTENT OUTPUT

Checks the content folder CONTENT and turns it into the packed library OUTPUT, which the game takes with --content.
Only what changed is packed again. When anything is wrong, OUTPUT stays as it was. See docs/packages.md.
)";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help") > 0) {
        std::cout << Usage;
        return 0;
    }
    if (arguments.size() != 2 || arguments[0].starts_with('-') || arguments[1].starts_with('-')) {
        std::cerr << Usage;
        return 2;
    }

    const QCoreApplication findsTheImagePlugins(argc, argv);
    try {
        const auto plan = moonvale::pack::PlanLibrary(arguments[0]);
        // Needs no namespace here, because the type of `plan` leads the compiler to it.
        const std::size_t made = WriteLibrary(plan, arguments[1]);
        std::cout << plan.packages.size() << " packages, " << made << " packed anew\n";
    } catch (const std::exception& failure) {
        std::cerr << "moonvale-pack: " << failure.what() << '\n';
        return 1;
    }
}
