#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The suites of one test folder may share a program. Each suite's ctest entry runs that program
// with "--suite-sources=<file>,<file>…", the files that define the suite's tests, so that the
// entry runs exactly the tests it ran as a program of its own.

// Removes the sources argument from argv before anything else parses it.
std::vector<std::string> takeSuiteSources(int& argc, char** argv);

// After InitGoogleTest: keeps only the tests defined in sources, unless sources is empty or the
// caller chose tests with a filter of its own. False, with the reason printed, when sources name
// no linked test: an entry that silently ran nothing would read as passed.
bool selectSuiteTests(const std::vector<std::string>& sources);

} // namespace testsupport
