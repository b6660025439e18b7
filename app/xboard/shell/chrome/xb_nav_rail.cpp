#include "app/xboard/shell/chrome/xb_nav_rail.h"

#include "app/ui/screen_state.h"
#include "app/widgets/icons/app_images.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/shell/chrome/xb_account_chip.h"
#include "app/xboard/shell/chrome/xb_wall_clock.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/image.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// Below this height the rail's foot no longer fits under the entries, and the rail scrolls.
constexpr double kRailFullHeight = 560;
constexpr double kRailPadding = 12;

// Callbacks that answer a tap and nothing else.
toolkit::GestureCallbacks railTapping(std::function<void()> onTap)
{
    toolkit::GestureCallbacks callbacks;
    callbacks.onTap = std::move(onTap);
    return callbacks;
}

ComponentPtr railGap(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

toolkit::TextOptions railOneLine()
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    options.softWrap = false;
    return options;
}

class XbRailAccountChipState final : public ui::ScreenState<XbRailAccountChip> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        reactive::Container& container = component().container();
        const AuthState auth = watch(authStateProvider);
        // The profile is watched only while signed in, so a guest's rail asks the panel nothing.
        std::optional<reactive::AsyncValue<XbDomainSubscription>> profile;
        if (auth == AuthState::Authenticated)
            profile = watch(userProfileProvider);
        return std::make_shared<toolkit::GestureDetector>(
            railTapping(component().onTap()),
            std::make_shared<XbAccountChipBody>(
                xbAccountChipLook(auth, profile ? &*profile : nullptr),
                container.read(xbWallClockProvider).now()),
            toolkit::HitTestBehavior::Opaque);
    }
};

} // namespace

std::unique_ptr<toolkit::State> XbRailAccountChip::createState() const
{
    return std::make_unique<XbRailAccountChipState>();
}

ComponentPtr XbRailBrand::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const ComponentPtr mark =
        std::make_shared<toolkit::ExcludeSemantics>(std::make_shared<toolkit::Image>(
            widgets::appImageAsset(widgets::AppImage::AppIcon),
            toolkit::ImageLook{.width = kMarkSide, .height = kMarkSide}));
    toolkit::TextStyle name = xbTextStyle(18, 800, tokens.text);
    name.letterSpacing = -0.3;
    return toolkit::Flex::row({
        mark,
        toolkit::ConstrainedBox::sized(12, std::nullopt),
        toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(m_name, name, railOneLine())),
    });
}

ComponentPtr XbRailItem::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    const toolkit::Color ink = m_selected ? primary : tokens.text;
    toolkit::TextStyle label = xbTextStyle(17, 700, ink);
    label.letterSpacing = 2;
    toolkit::TextOptions centred = railOneLine();
    centred.align = toolkit::TextAlign::Center;
    toolkit::ShapeDecoration ground;
    ground.color = m_selected ? primary.withAlpha(0.12) : toolkit::Color();
    ground.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(14));
    return std::make_shared<toolkit::GestureDetector>(
        railTapping(m_onTap),
        std::make_shared<toolkit::DecoratedBox>(
            ground,
            toolkit::ConstrainedBox::sized(
                std::nullopt, kHeight,
                std::make_shared<toolkit::Stack>(
                    std::vector<ComponentPtr>{
                        std::make_shared<toolkit::Align>(
                            std::make_shared<toolkit::Padding>(
                                toolkit::EdgeInsets{14, 0, 0, 0},
                                std::make_shared<lumiq::GlyphIcon>(
                                    m_item.glyph,
                                    lumiq::GlyphIconOptions{
                                        .fill = m_selected ? 1.0 : 0.0, .size = 26, .color = ink})),
                            toolkit::Alignment::centerLeft),
                        std::make_shared<toolkit::Align>(
                            std::make_shared<toolkit::Text>(m_item.label, label, centred)),
                    },
                    toolkit::Alignment::center, toolkit::StackFit::Expand))),
        toolkit::HitTestBehavior::Opaque);
}

ComponentPtr XbRailVersion::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::TextOptions centred = railOneLine();
    centred.align = toolkit::TextAlign::Center;
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    return toolkit::Flex::column(
        {std::make_shared<toolkit::Text>(QString::fromLatin1(kXbShellVersion),
                                         xbTextStyle(11, 600, tokens.text), centred),
         railGap(2),
         std::make_shared<toolkit::Text>(QString::fromUtf8(kXbShellCoreLine),
                                         xbTextStyle(10, 400, tokens.textMuted), centred)},
        column);
}

ComponentPtr XbNavRail::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const QString brand = QString::fromStdString(m_container.read(panelConfigProvider).brandName);
    std::vector<ComponentPtr> head{std::make_shared<XbRailBrand>(brand), railGap(16)};
    const std::vector<XbBottomBarItem>& items = xbNavItems();
    for (int index = 0; index < int(items.size()); ++index) {
        if (index > 0)
            head.push_back(railGap(8));
        head.push_back(std::make_shared<XbRailItem>(
            items[std::size_t(index)], index == m_selectedIndex, [onSelect = m_onSelect, index] {
                if (onSelect)
                    onSelect(index);
            }));
    }
    std::vector<ComponentPtr> foot{
        std::make_shared<XbRailAccountChip>(m_container, m_onAccountTap),
        railGap(11),
        std::make_shared<XbRailVersion>(),
    };
    const auto column = [head, foot](ComponentPtr between) {
        std::vector<ComponentPtr> children = head;
        children.push_back(std::move(between));
        children.insert(children.end(), foot.begin(), foot.end());
        toolkit::FlexOptions options;
        options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::Flex::column(std::move(children), options);
    };
    const ComponentPtr content = std::make_shared<toolkit::LayoutBuilder>(
        [column](toolkit::BuildContext&,
                 const toolkit::BoxConstraints& constraints) -> ComponentPtr {
            if (constraints.maxHeight >= kRailFullHeight)
                return std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets::all(kRailPadding),
                    column(toolkit::Flexible::expanded(railGap(0))));
            return std::make_shared<toolkit::SingleChildScrollView>(
                toolkit::ScrollableOptions{}, column(railGap(24)),
                toolkit::EdgeInsets::all(kRailPadding));
        });
    return toolkit::ConstrainedBox::sized(
        m_width, std::nullopt,
        toolkit::DecoratedBox::colored(
            tokens.card, toolkit::Flex::row(
                             {toolkit::Flexible::expanded(content),
                              toolkit::ConstrainedBox::sized(
                                  1, std::nullopt, toolkit::DecoratedBox::colored(tokens.outline))},
                             [] {
                                 toolkit::FlexOptions options;
                                 options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                                 return options;
                             }())));
}

} // namespace xbpanel
