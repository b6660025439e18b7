#pragma once

#include "app/providers/updating_keys.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "reactive/container.h"

#include <chrono>
#include <functional>
#include <source_location>

namespace test_support {

// Long enough for any of the kit's menus and sheets to open or close, and for the next press to
// count as one of its own.
inline constexpr std::chrono::milliseconds kKitTransitions{1000};

// Settles a page of downloadable records. While an update is out (or `busy` says other work is)
// its indicator turns and the page never settles, so the clocks then run for as long as the
// page's transitions (a menu, a sheet) take. A frame first lets what the last input started raise
// its flags.
inline void restPastUpdates(PageTester& page, reactive::Container& container,
                            const std::function<bool()>& busy = {},
                            std::source_location where = std::source_location::current())
{
    page.pump();
    if ((busy && busy()) || !container.read(providers::updatingKeysProvider).empty())
        page.pump(kKitTransitions);
    else
        page.pumpAndSettle(PageTester::kMaxFrames, where);
}

} // namespace test_support
