#include "app/models/ip_quality/ip_quality.h"

#include "app/models/common/required_field.h"

namespace models {
namespace {

// An enumeration that must be given: absence names every supported text.
template <typename E>
E requiredEnum(const records::JsonReader& in, std::string_view key)
{
    if (in.find(key))
        return readRequired<E>(in, key);
    std::string supported;
    for (const auto& entry : records::kWireTable<E>.entries) {
        if (!supported.empty())
            supported += ", ";
        supported += entry.text;
    }
    throw records::ArgumentError("A value must be provided. Supported values: " + supported);
}

} // namespace

IpQuality IpQuality::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    IpQuality quality;
    quality.ip = readRequired<std::string>(in, "ip");
    quality.source = requiredEnum<IpQualitySource>(in, "source");
    quality.type = requiredEnum<IpType>(in, "type");
    in.read("organization", quality.organization);
    in.read("asn", quality.asn);
    in.read("isProxy", quality.isProxy);
    in.read("isVpn", quality.isVpn);
    in.read("isTor", quality.isTor);
    in.read("isAbuser", quality.isAbuser);
    return quality;
}

IpQualityLevel IpQuality::level() const
{
    if (isTor || isAbuser)
        return IpQualityLevel::Risky;
    return type == IpType::Hosting ? IpQualityLevel::Normal : IpQualityLevel::Good;
}

} // namespace models
