#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace xbpanel {

enum class HomeBannerWidth { Fill, Inline };

// The signed-out invitation above the orb: a card tinted in the primary colour that opens the
// login. Inline (the wide arrangement) it takes the width it needs and sits centred.
class HomeGuestBanner final : public toolkit::StatelessComponent {
public:
    HomeGuestBanner(std::function<void()> onLogin, HomeBannerWidth width)
        : m_onLogin(std::move(onLogin)), m_width(width)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::function<void()> m_onLogin;
    HomeBannerWidth m_width;
};

} // namespace xbpanel
