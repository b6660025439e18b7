#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace xbpanel {

// Stands for the account card when the profile could not be loaded: a red cloud in a badge,
// "账号信息加载失败" over the reassurance that connections go on, and "重新加载".
class XbMineAccountErrorCard final : public toolkit::StatelessComponent {
public:
    static constexpr double kMinHeight = 118;

    explicit XbMineAccountErrorCard(std::function<void()> onRetry) : m_onRetry(std::move(onRetry))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::function<void()> m_onRetry;
};

// Stands for the account card and its plan actions while the profile loads: five shimmer bars
// shaped like the card's lines, over the two plan buttons greyed and inert.
class XbMineAccountSkeleton final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

} // namespace xbpanel
