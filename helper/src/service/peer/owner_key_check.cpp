#include "helper/src/service/peer/owner_key_check.h"

#include "helper/include/helper_wire.h"
#include "helper/src/service/hub/helper_log.h"
#include "helper/src/service/hub/request_head.h"

namespace helper {

OwnerKeyCheck::OwnerKeyCheck(std::string key, HelperLog& log) : m_key(std::move(key)), m_log(log) {}

bool OwnerKeyCheck::admit(const RequestHead& head)
{
    const auto presented = head.field(helper_wire::kOwnerKeyHeader);
    if (!m_key.empty() && presented && equalsInConstantTime(*presented, m_key))
        return true;
    if (!m_refusedBefore.exchange(true))
        m_log.push("Helper refused a request without the owner's key");
    return false;
}

bool equalsInConstantTime(std::string_view presented, std::string_view expected)
{
    unsigned difference = presented.size() == expected.size() ? 0u : 1u;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const char byte = i < presented.size() ? presented[i] : '\0';
        difference |= static_cast<unsigned char>(byte ^ expected[i]);
    }
    return difference == 0;
}

} // namespace helper
