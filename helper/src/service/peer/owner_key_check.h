#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace helper {

class HelperLog;
struct RequestHead;

// Admits a request only when it presents the owner's key. A connection from the owner's account
// is not enough: a proxy the owner runs relays other accounts' connections as its own. The key
// is compared in constant time and never written anywhere; the first refusal of the service's
// life is logged, later ones are not.
class OwnerKeyCheck final {
public:
    OwnerKeyCheck(std::string key, HelperLog& log);

    [[nodiscard]] bool admit(const RequestHead& head);

private:
    std::string m_key;
    HelperLog& m_log;
    std::atomic<bool> m_refusedBefore{false};
};

// Equal texts, compared in a time that depends on the length of `expected` alone.
[[nodiscard]] bool equalsInConstantTime(std::string_view presented, std::string_view expected);

} // namespace helper
