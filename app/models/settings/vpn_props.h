/*
 * Holds the VPN options and the per-application access rules nested inside them as plain records.
 * In both types one fields() table pairs a text key with each member, and the JSON and text forms
 * go through that table, whereas equality compares the members directly. A member added without a
 * table entry would therefore still count in ==, yet be lost when the settings are written and
 * read back.
 */
#pragma once

#include "app/enum/access_control_enums.h"
#include "app/models/record/record_fields.h"

#include <string>
#include <vector>

namespace models {

// The VPN's per-application access control.
struct AccessControlProps {
    bool enable = false;
    AccessControlMode mode = AccessControlMode::RejectSelected;
    // The two lists are stored side by side and mode is a value of its own, so changing mode
    // discards neither list.
    std::vector<std::string> acceptList;
    std::vector<std::string> rejectList;
    AccessSortType sort = AccessSortType::None;
    bool isFilterSystemApp = true;
    bool isFilterNonInternetApp = true;

    static constexpr auto fields()
    {
        using R = AccessControlProps;
        using records::field;
        return records::fields("AccessControlProps", field("enable", &R::enable),
                               field("mode", &R::mode), field("acceptList", &R::acceptList),
                               field("rejectList", &R::rejectList), field("sort", &R::sort),
                               field("isFilterSystemApp", &R::isFilterSystemApp),
                               field("isFilterNonInternetApp", &R::isFilterNonInternetApp));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const AccessControlProps&, const AccessControlProps&) = default;
};

// The options of the VPN (TUN) mode.
struct VpnProps {
    bool enable = true;
    bool systemProxy = true;
    bool ipv6 = false;
    bool allowBypass = true;
    bool dnsHijacking = false;
    AccessControlProps accessControlProps;

    static constexpr auto fields()
    {
        using R = VpnProps;
        using records::field;
        // The strings are the names used in the stored JSON. A member can be renamed freely while
        // its string stays the same; changing the string cuts it off from values already saved.
        return records::fields("VpnProps", field("enable", &R::enable),
                               field("systemProxy", &R::systemProxy), field("ipv6", &R::ipv6),
                               field("allowBypass", &R::allowBypass),
                               field("dnsHijacking", &R::dnsHijacking),
                               field("accessControlProps", &R::accessControlProps));
    }
    [[nodiscard]] static VpnProps fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const VpnProps&, const VpnProps&) = default;
};

} // namespace models
