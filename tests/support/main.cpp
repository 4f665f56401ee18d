// The game's statics live as long as the process, so every test gets a process of its own, as it does under CTest.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/core/text.h"

namespace {

// Runs this same program to list its tests. The listing puts a suite at the margin and its tests
// indented below it, so "LobbyTest." followed by "  Opens" gives "LobbyTest.Opens".
std::vector<std::string> ListTests(const std::string& program, const std::string& filter) {
    const std::string command = Format("'{0}' --gtest_list_tests --gtest_filter='{1}'", program, filter);
    const std::unique_ptr<FILE, decltype(&pclose)> listing(popen(command.c_str(), "r"), &pclose);
    std::vector<std::string> names;
    std::string suite;
    for (char line[4096]; listing && std::fgets(line, sizeof line, listing.get());) {
        const auto words = SplitWords(line);
        if (words.empty()) continue;
        if (line[0] == ' ') {
            // The first word alone, as the listing adds a "# GetParam()" note after parameterised
            // tests.
            names.push_back(suite + words[0]);
        } else {
            suite = words[0];
        }
    }
    return names;
}

int RunEachAlone(const std::string& program, const std::string& filter) {
    int passed = 0, failed = 0;
    for (const std::string& name : ListTests(program, filter)) {
        // The shell keeps the test's output and prints its last 60 lines if the test fails or
        // crashes. The doubled braces come out of Format as single ones.
        const std::string command = Format(
            "out=$('{0}' --gtest_brief=1 --gtest_filter='{1}' 2>&1) || {{ printf '%s\\n' \"$out\" | tail -n 60; exit "
            "1; }}",
            program, name);
        const bool ok = std::system(command.c_str()) == 0;
        if (!ok) std::cout << "FAILED " << name << "\n" << std::endl;
        ++(ok ? passed : failed);
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Read after the init call, which parses the flags.
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool several = filter.find_first_of("*?:") != std::string::npos;
    // A child gets one exact name, or the listing flag along with the pattern. Both lead to
    // RUN_ALL_TESTS, which keeps a child from starting children of its own.
    return several && !GTEST_FLAG_GET(list_tests) ? RunEachAlone(argv[0], filter) : RUN_ALL_TESTS();
}
