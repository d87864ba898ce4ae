#include "support/OwnProcess.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace moonvale::test {
namespace {

constexpr const char* AloneVariable = "MOONVALE_TEST_ALONE";

/// The environment as the program was started with it: starting the toolkit or a display changes it.
const std::vector<std::string> StartingEnvironment = [] {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with(AloneVariable))
            variables.emplace_back(*variable);
    return variables;
}();

std::string CurrentTest() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + '.' + test->name();
}

/// Its output goes where this process's goes; the result is the child's exit status as `waitpid` gives it.
int RunAlone(const std::string& test) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::string filter = "--gtest_filter=" + test;
    std::vector<char*> arguments{program.data(), filter.data(), nullptr};
    std::string marker = std::string(AloneVariable) + '=' + test;
    std::vector<std::string> variables = StartingEnvironment;
    std::vector<char*> environment{marker.data()};
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environment.data()) != 0)
        return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return status;
}

}  // namespace

bool RanInAProcessOfItsOwn() {
    // The fixture and the test's body both ask; the test runs once.
    static std::string decided;
    static bool elsewhere = false;
    const auto test = CurrentTest();
    if (decided == test)
        return elsewhere;
    decided = test;
    const char* alone = std::getenv(AloneVariable);
    elsewhere = !(alone && alone == test) && testing::UnitTest::GetInstance()->test_to_run_count() > 1;
    if (!elsewhere)
        return false;
    const int status = RunAlone(test);
    if (status < 0)
        ADD_FAILURE() << "Cannot start a process for " << test;
    else if (WIFSIGNALED(status))
        ADD_FAILURE() << test << " ended by signal " << WTERMSIG(status) << " in its own process";
    else if (WEXITSTATUS(status) != 0)
        ADD_FAILURE() << test << " failed in its own process (its output is above)";
    return true;
}

}  // namespace moonvale::test
