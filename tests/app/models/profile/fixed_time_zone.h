#pragma once

#include <cstdlib>
#include <ctime>

namespace test_support {

// Local times in these tests are those of a zone without daylight saving, eight hours east.
inline const bool kFixedTimeZone = [] {
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    return true;
}();

} // namespace test_support
