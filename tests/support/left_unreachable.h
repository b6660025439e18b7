#pragma once

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define PELAXON_TEST_LEAK_CHECKER 1
#endif
#endif
#if !defined(PELAXON_TEST_LEAK_CHECKER) && defined(__SANITIZE_ADDRESS__)
#define PELAXON_TEST_LEAK_CHECKER 1
#endif

#ifdef PELAXON_TEST_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace test_support {

// What is allocated while one lives is left out of the leak checker's report. Only for memory
// that a test leaves unreachable on purpose, because the code under test promises to abandon it
// (a caller whose answer is dropped is never resumed, so its frames are never freed); never for
// a leak the code could avoid. Does nothing in a build without the address sanitizer.
class LeftUnreachable final {
public:
    LeftUnreachable()
    {
#ifdef PELAXON_TEST_LEAK_CHECKER
        __lsan_disable();
#endif
    }
    ~LeftUnreachable()
    {
#ifdef PELAXON_TEST_LEAK_CHECKER
        __lsan_enable();
#endif
    }
    LeftUnreachable(const LeftUnreachable&) = delete;
    LeftUnreachable& operator=(const LeftUnreachable&) = delete;
};

} // namespace test_support
