#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

// What a screen's state base does for it and a screen's file does by hand instead.
enum class HandRolled {
    // "make_shared<bool>(true)": an alive flag beside the lifetime token.
    AliveFlag,
    // ".listen(": a subscription made by hand instead of watch or listen of the state base.
    Listen,
    // "std::vector<reactive::Subscription>": subscriptions kept and cleared by hand.
    SubscriptionList,
    // A write to a member in a build: "m_x =", "m_x += ", "++m_x", "m_x.clear()", "this->x =".
    BuildWrite,
};

// The word the allow-list and the messages use for a kind: "alive-flag", "listen",
// "subscription-list", "build-write".
[[nodiscard]] std::string_view wordOf(HandRolled kind);

// One place in a screen's file that does by hand what the state base does.
struct HandRolledUse {
    std::string file; // relative to the source root, with '/'
    int line = 0;
    HandRolled kind = HandRolled::Listen;

    friend bool operator==(const HandRolledUse&, const HandRolledUse&) = default;
};

// "app/views/x.cpp:3: listen: the screen's state base does this (watch, listen, alive)".
[[nodiscard]] std::string describe(const HandRolledUse& use);

// The files not yet moved onto the state base, each with what it still does: "path: word word"
// per line, blank lines and lines starting with '#' skipped; a file on two lines does what both
// name. A line without a known word is an error (std::runtime_error).
[[nodiscard]] std::map<std::string, std::set<HandRolled>>
readHandRolledAllowList(const std::filesystem::path& file);

// Every hand-rolled use in the screens' files under root (the views, pages, widgets and
// features of the application, the panel's widgets, shell and pages, and the kit), outside
// comments, and for a build-write outside string literals too. Ordered by file, then line.
[[nodiscard]] std::vector<HandRolledUse> findHandRolledUses(const std::filesystem::path& root);

} // namespace layers
