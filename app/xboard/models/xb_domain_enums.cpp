#include "app/xboard/models/xb_domain_enums.h"

namespace xbpanel {
namespace {

constexpr std::array<const char*, 8> kPeriodNames{"monthly", "quarterly",   "halfYearly",
                                                  "yearly",  "twoYearly",   "threeYearly",
                                                  "onetime", "resetTraffic"};
constexpr std::array<const char*, 5> kStatusNames{"pending", "processing", "cancelled", "completed",
                                                  "discounted"};

template <typename Enum, std::size_t N>
std::optional<Enum> named(const std::array<const char*, N>& names, const std::string& name)
{
    for (std::size_t index = 0; index < N; ++index) {
        if (name == names[index])
            return static_cast<Enum>(index);
    }
    return std::nullopt;
}

} // namespace

std::string nameOf(xboard::PlanPeriod period)
{
    return kPeriodNames.at(static_cast<std::size_t>(period));
}

std::string nameOf(XbOrderStatus status)
{
    return kStatusNames.at(static_cast<std::size_t>(status));
}

std::optional<xboard::PlanPeriod> planPeriodNamed(const std::string& name)
{
    return named<xboard::PlanPeriod>(kPeriodNames, name);
}

std::optional<XbOrderStatus> orderStatusNamed(const std::string& name)
{
    return named<XbOrderStatus>(kStatusNames, name);
}

xboard::PlanPeriod orderPeriodOf(const std::optional<std::string>& key)
{
    const std::optional<xboard::PlanPeriod> period = xboard::planPeriodFromKey(key);
    return period.value_or(xboard::PlanPeriod::Monthly);
}

XbOrderStatus orderStatusOf(std::optional<long long> code)
{
    if (!code || *code < 0 || *code > 4)
        return XbOrderStatus::Pending;
    return static_cast<XbOrderStatus>(*code);
}

} // namespace xbpanel
