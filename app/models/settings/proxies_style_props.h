#pragma once

#include "app/enum/proxies_style_enums.h"
#include "app/models/record/record_fields.h"

namespace models {

// How the proxies page shows groups and proxies.
struct ProxiesStyleProps {
    ProxiesType type = ProxiesType::List;
    ProxiesSortType sortType = ProxiesSortType::None;
    ProxiesLayout layout = ProxiesLayout::Standard;
    ProxiesIconStyle iconStyle = ProxiesIconStyle::Filled;
    ProxyCardType cardType = ProxyCardType::Standard;
    bool hideTimeoutProxies = false;

    static constexpr auto fields()
    {
        using R = ProxiesStyleProps;
        using records::field;
        return records::fields("ProxiesStyleProps", field("type", &R::type),
                               field("sortType", &R::sortType), field("layout", &R::layout),
                               field("iconStyle", &R::iconStyle), field("cardType", &R::cardType),
                               field("hideTimeoutProxies", &R::hideTimeoutProxies));
    }
    // The icon style and the card type also accept their older names and never fail: an
    // unknown one reads as the default.
    [[nodiscard]] static ProxiesStyleProps fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ProxiesStyleProps&, const ProxiesStyleProps&) = default;
};

} // namespace models
