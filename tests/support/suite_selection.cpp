/*
 * Narrows a shared test program to the tests written in chosen source files. takeSuiteSources
 * lifts the list out of argv so that GoogleTest never sees the argument, and selectSuiteTests
 * later compares the file of every registered test with that list and writes the matching names
 * into GoogleTest's filter flag. Nothing is kept between the two: the caller carries the returned
 * list from one to the other.
 */
#include "tests/support/suite_selection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <set>
#include <string_view>

namespace testsupport {

namespace {

constexpr std::string_view kSourcesArgument = "--suite-sources=";

// Empty entries are dropped, so "a.cpp,,b.cpp," gives two sources and an empty list gives none.
std::vector<std::string> splitSources(std::string_view list)
{
    std::vector<std::string> sources;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view source = list.substr(0, comma);
        if (!source.empty())
            sources.emplace_back(source);
        // The last entry has no comma, and npos + 1 would wrap to 0 and hand back the same list
        // for ever, so that case ends the loop with an empty view.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return sources;
}

// Sources are named from the project's root; the compiler may have seen them by an absolute or
// build-relative path, so a test's file matches on a whole trailing path.
bool definedIn(std::string_view file, const std::vector<std::string>& sources)
{
    for (const std::string& source : sources) {
        if (file == source)
            return true;
        // The slash keeps "list_test.cpp" from matching "src/my_list_test.cpp"; the strict size
        // test keeps the index of the character before the suffix in range.
        if (file.size() > source.size() && file.ends_with(source) &&
            file[file.size() - source.size() - 1] == '/')
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> takeSuiteSources(int& argc, char** argv)
{
    std::vector<std::string> sources;
    // The program's name stays at 0. kept never passes i, so the compaction overwrites only
    // entries already read. If the argument is repeated, the last list replaces the earlier ones.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(kSourcesArgument))
            sources = splitSources(argument.substr(kSourcesArgument.size()));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    // Code that walks argv up to its null terminator must find it at the new, shorter end.
    argv[argc] = nullptr;
    return sources;
}

bool selectSuiteTests(const std::vector<std::string>& sources)
{
    if (sources.empty() || GTEST_FLAG_GET(filter) != "*")
        return true;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    std::set<std::string> selected;
    std::set<std::string> others;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            std::string name = std::string(suite.name()) + '.' + test.name();
            (definedIn(test.file(), sources) ? selected : others).insert(std::move(name));
        }
    }
    if (selected.empty()) {
        std::cerr << "None of this program's tests is defined in:";
        for (const std::string& source : sources)
            std::cerr << ' ' << source;
        std::cerr << '\n';
        return false;
    }
    // A filter selects by name, so a name that another suite of the program also uses would run
    // that suite's test here too.
    std::string filter;
    for (const std::string& name : selected) {
        if (others.contains(name)) {
            std::cerr << name << " is also defined by another suite of this program; rename one\n";
            return false;
        }
        filter += (filter.empty() ? "" : ":") + name;
    }
    GTEST_FLAG_SET(filter, filter);
    return true;
}

} // namespace testsupport
