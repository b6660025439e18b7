#pragma once

#include "app/xboard/models/xb_domain_subscription.h"
#include "app/xboard/providers/auth_state.h"

#include "reactive/async_value.h"

#include "toolkit/widgets/stateless_component.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace xbpanel {

// What the rail's account chip says for the sign-in state and the profile: "未登录" with
// "点击登录 / 注册" while not signed in; signed in, "加载中…" until the profile has a value,
// "账号信息" / "点击重新加载" after a failed load, and otherwise the plan ("未订阅套餐" without
// one) over the email with the traffic and expiry lines. A reload keeps the last profile shown.
struct XbAccountChipLook {
    QString title;
    std::optional<QString> subtitle;
    std::optional<XbDomainSubscription> subscription;

    bool operator==(const XbAccountChipLook&) const = default;
};

[[nodiscard]] XbAccountChipLook
xbAccountChipLook(AuthState auth, const reactive::AsyncValue<XbDomainSubscription>* profile);

// The chip's card: the title line with its chevron, the subtitle, and for a subscription its
// traffic and, when it has one, its expiry.
class XbAccountChipBody final : public toolkit::StatelessComponent {
public:
    XbAccountChipBody(XbAccountChipLook look, QDateTime now)
        : m_look(std::move(look)), m_now(std::move(now))
    {}

    [[nodiscard]] const XbAccountChipLook& look() const { return m_look; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbAccountChipLook m_look;
    QDateTime m_now;
};

// Used over total, clamped to [0, 1]; 0 for a total of 0.
[[nodiscard]] double xbChipTrafficRatio(const XbDomainSubscription& subscription);
// "已用 43%": the ratio in whole percent.
[[nodiscard]] QString xbChipTrafficText(double ratio);

// "流量" with the used share, over a 6-high bar of that share.
class XbChipTraffic final : public toolkit::StatelessComponent {
public:
    explicit XbChipTraffic(XbDomainSubscription subscription)
        : m_subscription(std::move(subscription))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbDomainSubscription m_subscription;
};

// The expiry line's texts: "已过期" once the expiry is not after now (equal counts), else the
// time left; and the day as "03-05 到期".
struct XbChipExpiryTexts {
    QString state;
    QString date;
    bool expired = false;

    bool operator==(const XbChipExpiryTexts&) const = default;
};

[[nodiscard]] XbChipExpiryTexts xbChipExpiryTexts(const QDateTime& expiry, const QDateTime& now);

// A clock and the state text (both in the error colour once expired), and the day at the end.
class XbChipExpiry final : public toolkit::StatelessComponent {
public:
    XbChipExpiry(QDateTime expiry, QDateTime now)
        : m_expiry(std::move(expiry)), m_now(std::move(now))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QDateTime m_expiry;
    QDateTime m_now;
};

} // namespace xbpanel
