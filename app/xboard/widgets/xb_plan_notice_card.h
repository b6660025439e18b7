#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace xbpanel {

enum class XbNoticeUrgency { Pending, Urgent };
enum class XbNoticeWidth { Full, Compact };

// A tappable notice about the plan (expiring, used up, unpaid) in the orange or, when urgent,
// the red accent, with its action as a pill at the end.
class XbPlanNoticeCard final : public toolkit::StatelessComponent {
public:
    struct Content {
        QString title;
        QString subtitle;
        QString actionLabel;
        lumiq::GlyphPtr icon;
    };

    XbPlanNoticeCard(Content content, std::function<void()> onTap,
                     XbNoticeUrgency urgency = XbNoticeUrgency::Pending,
                     XbNoticeWidth width = XbNoticeWidth::Full)
        : m_content(std::move(content)), m_onTap(std::move(onTap)), m_urgency(urgency),
          m_width(width)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    Content m_content;
    std::function<void()> m_onTap;
    XbNoticeUrgency m_urgency;
    XbNoticeWidth m_width;
};

} // namespace xbpanel
