#pragma once

#include "app/presentation/clipboard.h"
#include "app/xboard/models/xb_domain_subscription.h"

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QDateTime>
#include <QString>

#include <chrono>

namespace xbpanel {

// What the account card shows of the traffic once its fill has run to `fill` (0 to 1).
struct XbAccountFigures {
    // Used over total, clamped to [0, 1]; 0 for a total of 0.
    double ratio = 0;
    // From 90 % on.
    bool warn = false;
    // "43.0", the used amount counted up to `fill` of it.
    QString used;
    // "/ 100.0 GB".
    QString total;
    // "已用 43%".
    QString share;

    bool operator==(const XbAccountFigures&) const = default;
};

[[nodiscard]] XbAccountFigures xbAccountFigures(const XbDomainSubscription& subscription,
                                                double fill);

// The warning tints of a plan almost used up.
inline constexpr toolkit::Color kXbAccountWarnShare{0xFFFFE1DA};
inline constexpr toolkit::Color kXbAccountWarnBar{0xFFFFD9D2};

// A small icon and a line of text, both in `color`.
class XbMineInfoRow final : public toolkit::StatelessComponent {
public:
    XbMineInfoRow(lumiq::GlyphPtr icon, QString text, toolkit::Color color)
        : m_icon(std::move(icon)), m_text(std::move(text)), m_color(color)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::GlyphPtr m_icon;
    QString m_text;
    toolkit::Color m_color;
};

// The plan at a glance on a card in the brand gradient: the plan name and e-mail address with
// its copy button, the used traffic of the total with the share used, the usage bar, the expiry
// and, when the plan resets, the reset line. The figures and the bar count up from 0 over 700 ms
// after the card first shows active and whenever it turns active again; under reduced motion
// they stand at their values at once.
class XbMineAccountCard final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kFill{700};

    XbMineAccountCard(XbDomainSubscription subscription, bool active, bool wide, QDateTime now,
                      presentation::ClipboardWriter writeClipboard)
        : m_subscription(std::move(subscription)), m_active(active), m_wide(wide),
          m_now(std::move(now)), m_writeClipboard(std::move(writeClipboard))
    {}

    [[nodiscard]] const XbDomainSubscription& subscription() const { return m_subscription; }
    [[nodiscard]] bool active() const { return m_active; }
    [[nodiscard]] bool wide() const { return m_wide; }
    [[nodiscard]] const QDateTime& now() const { return m_now; }
    [[nodiscard]] const presentation::ClipboardWriter& writeClipboard() const
    {
        return m_writeClipboard;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    XbDomainSubscription m_subscription;
    bool m_active;
    bool m_wide;
    QDateTime m_now;
    presentation::ClipboardWriter m_writeClipboard;
};

} // namespace xbpanel
