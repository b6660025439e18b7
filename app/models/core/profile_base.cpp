#include "app/models/core/profile_base.h"

#include "app/models/record/json_reader.h"

namespace models {
namespace {

// A missing required value reads as null, so that it fails like one.
const records::Json& required(const records::JsonReader& in, std::string_view key)
{
    static const records::Json null;
    const records::Json* value = in.find(key);
    return value ? *value : null;
}

} // namespace

ProfileBase ProfileBase::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    const records::Json& config = required(in, "config");
    if (!config.is_object())
        throw records::wrongKind("an object", config).underKey("config");
    ProfileBase base;
    base.config = {config};
    base.digest = records::JsonReader::decodeAt<std::string>("digest", required(in, "digest"));
    in.read("match-rules", base.matchRules);
    in.read("proxies", base.proxies);
    in.read("proxy-groups", base.proxyGroups);
    in.read("rules", base.rules);
    return base;
}

} // namespace models
