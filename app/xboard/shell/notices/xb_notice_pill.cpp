#include "app/xboard/shell/notices/xb_notice_pill.h"

#include "app/ui/screen_state.h"
#include "app/xboard/providers/notice_read_store.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/shell/notices/xb_notice_sheet.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/icons/glyph_shapes.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

// A megaphone: the horn, its handle and two sound lines.
const lumiq::GlyphPtr& noticeCampaignGlyph()
{
    namespace shapes = lumiq::glyph_shapes;
    static const lumiq::GlyphPtr glyph = shapes::glyphOf({
        shapes::polyline(
            lumiq::GlyphRole::Body,
            {{4, 9.5, 0.5}, {8, 9.5}, {14, 5.5, 0.5}, {14, 18.5, 0.5}, {8, 14.5}, {4, 14.5, 0.5}},
            lumiq::GlyphClosure::Closed),
        shapes::polyline(lumiq::GlyphRole::Line, {{7, 14.5}, {8.5, 19.5}}),
        shapes::line(lumiq::GlyphRole::Line, 17.5, 12, 20.5, 12),
        shapes::line(lumiq::GlyphRole::Line, 17, 8, 19.5, 6.5),
    });
    return glyph;
}

class XbNoticePillState final : public ui::ScreenState<XbNoticePill> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const auto value = watch(noticeStateProvider);
        const XbNoticeState* state = value.data();
        if (value.isLoading() || value.hasError() || !state || !state->hasUnread)
            return toolkit::ConstrainedBox::sized(0, 0);
        return std::make_shared<XbNoticePillFace>(component().form(), [this] { open(); });
    }

private:
    void open()
    {
        const auto value = container().read(noticeStateProvider);
        const XbNoticeState* state = value.data();
        if (!state || m_opening)
            return;
        m_opening = true;
        reactive::spawn(openWith(*state), "notice pill");
    }

    QCoro::Task<void> openWith(XbNoticeState state)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& panel = container();
        if (settings::PreferenceCache* preferences = panel.read(panelPreferencesProvider))
            NoticeReadStore(*preferences).markAllRead(state.notices, state.ownerKey);
        if (!alive.isAlive() || !isMounted()) {
            if (alive.isAlive())
                m_opening = false;
            co_return;
        }
        panel.invalidate(noticeStateProvider);
        std::exception_ptr failure;
        try {
            QCoro::Task<void> shown = showXbNoticeSheet(context(), panel, std::move(state.notices),
                                                        component().openLink());
            co_await std::move(shown);
        } catch (...) {
            failure = std::current_exception();
        }
        if (alive.isAlive())
            m_opening = false;
        if (failure)
            std::rethrow_exception(failure);
    }

    bool m_opening = false;
};

} // namespace

std::unique_ptr<toolkit::State> XbNoticePill::createState() const
{
    return std::make_unique<XbNoticePillState>();
}

toolkit::ComponentPtr XbNoticePillFace::build(toolkit::BuildContext& context) const
{
    const bool large = m_form == XbNoticePillForm::Large;
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    toolkit::TextStyle style;
    style.fontSize = large ? 13 : 11;
    style.fontWeight = 600;
    style.color = primary;
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    const toolkit::ComponentPtr label = toolkit::Flex::row(
        {std::make_shared<lumiq::GlyphIcon>(
             noticeCampaignGlyph(),
             lumiq::GlyphIconOptions{.size = large ? 16.0 : 14.0, .color = primary}),
         toolkit::ConstrainedBox::sized(large ? 6 : 4, std::nullopt),
         std::make_shared<toolkit::Text>(QStringLiteral("有新公告"), style)},
        row);
    toolkit::BorderSide side;
    side.color = primary.withAlpha(0.22);
    toolkit::GestureCallbacks callbacks;
    callbacks.onTap = m_onTap;
    return std::make_shared<toolkit::GestureDetector>(
        std::move(callbacks),
        std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{primary.withAlpha(0.10),
                                     {},
                                     std::make_shared<toolkit::RoundedRectangleBorder>(
                                         toolkit::BorderRadius::circular(999), side),
                                     {}},
            std::make_shared<toolkit::Padding>(large ? toolkit::EdgeInsets{12, 6, 12, 6}
                                                     : toolkit::EdgeInsets{9, 4, 9, 4},
                                               label)));
}

} // namespace xbpanel
