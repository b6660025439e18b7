#pragma once

#include "app/models/quelt_config/proxy_definition.h"
#include "app/models/quelt_config/proxy_field.h"
#include "app/models/record/json_value.h"
#include "app/models/record/ordered_set.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

// A proxy node made by hand, held in the core's own form. Custom proxies belong to no single
// profile: every custom profile may use them.
struct CustomProxy {
    std::int64_t id = 0;
    // The core's map of the proxy; always an object. Its text form is hidden, since it holds
    // passwords and keys.
    records::JsonValue definition{records::Json::object()};
    // Fractional order key of the proxy list.
    std::optional<std::string> order;
    // Optional fields added to the form without a value yet: an empty value is never kept in
    // the definition, so this remembers them.
    records::OrderedSet<ProxyField> emptyOptions;

    // The caller supplies the id (new proxies take one from the id generator).
    [[nodiscard]] static CustomProxy create(const records::Json& definition, std::int64_t id);

    [[nodiscard]] const records::Json& map() const { return definition.value; }
    // Texts of "name" and "type", empty when absent.
    [[nodiscard]] std::string name() const;
    [[nodiscard]] std::string type() const;
    [[nodiscard]] std::optional<std::string> server() const;
    // An integer "port", or one written as digits.
    [[nodiscard]] std::optional<std::int64_t> port() const;

    [[nodiscard]] const records::Json* valueAt(KeyPath path) const;
    [[nodiscard]] const records::Json* fieldValue(ProxyField field) const;
    // Copies with the definition changed; id, order and empty options stay.
    [[nodiscard]] CustomProxy withValueAt(KeyPath path, const records::Json& value) const;
    [[nodiscard]] CustomProxy withValue(std::string_view key, const records::Json& value) const;

    static constexpr auto fields()
    {
        using R = CustomProxy;
        return records::fields("CustomProxy", records::field("id", &R::id),
                               records::field("definition", &R::definition).secret(),
                               records::field("order", &R::order),
                               records::field("emptyOptions", &R::emptyOptions));
    }
    [[nodiscard]] static CustomProxy fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    // {"id", "definition", "order", "emptyOptions": the fields' names}.
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const CustomProxy&, const CustomProxy&) = default;
};

// The stored names of empty options: names that match no field are dropped.
[[nodiscard]] records::OrderedSet<ProxyField>
emptyOptionsFromNames(const std::vector<std::string>& names);

// One dialer link of a custom profile: in that profile the proxy connects through target (a
// proxy or group name), as the core's "dialer-proxy" of that proxy.
struct ProxyDialer {
    std::int64_t profileId = 0;
    std::int64_t proxyId = 0;
    std::string target;

    static constexpr auto fields()
    {
        return records::fields("ProxyDialer", records::field("profileId", &ProxyDialer::profileId),
                               records::field("proxyId", &ProxyDialer::proxyId),
                               records::field("target", &ProxyDialer::target));
    }
    [[nodiscard]] static ProxyDialer fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ProxyDialer&, const ProxyDialer&) = default;
};

} // namespace models
