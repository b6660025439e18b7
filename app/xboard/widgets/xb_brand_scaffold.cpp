/*
 * Builds a panel page in layers: the brand theme outside, then the page with its bar, then the
 * body. The layers are separate components because each reads values from its own context: the
 * page needs the tokens of the theme placed above it, and the body needs the screen size and
 * padding that hold where it sits. The brand colour is read from the outer context and passed into
 * the new theme. The page's options travel down unchanged, and the width rule is a static function
 * that the body calls.
 */
#include "app/xboard/widgets/xb_brand_scaffold.h"

#include "app/ui/scaffold/scaffold_glyphs.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/chrome/app_bar.h"
#include "lumiq_ui/chrome/scaffold.h"
#include "lumiq_ui/chrome/scaffold_bar.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

// The body below the floating bar: clear of it, then the page's content over the bottom bar.
class XbScaffoldBody final : public toolkit::StatelessComponent {
public:
    XbScaffoldBody(toolkit::ComponentPtr body, toolkit::ComponentPtr bottomBar,
                   std::optional<double> maxWidth)
        : m_body(std::move(body)), m_bottomBar(std::move(bottomBar)), m_maxWidth(maxWidth)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The limit is worked out from the screen's width, not from the space the body is given,
        // and again on each build.
        const std::optional<double> width =
            XbBrandScaffold::contentWidth(toolkit::MediaScope::sizeOf(context).width(), m_maxWidth);
        toolkit::ComponentPtr content = m_body;
        if (width) {
            // Only the upper width bound is set; the others keep their defaults. The alignment
            // around the box centres narrower content horizontally and holds it to the top.
            toolkit::BoxConstraints limit;
            limit.maxWidth = *width;
            content = std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::ConstrainedBox>(limit, std::move(content)),
                toolkit::Alignment::topCenter);
        }
        // The content takes the height the bottom bar leaves. The bar is added outside the width
        // limit, so it stretches across the page even when the content above it is narrow.
        std::vector<toolkit::ComponentPtr> children{toolkit::Flexible::expanded(content)};
        if (m_bottomBar)
            children.push_back(m_bottomBar);
        // The top padding read in this context is what keeps the content clear of the floating
        // bar, so it must not be read higher up in the tree and passed in.
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{0, toolkit::MediaScope::paddingOf(context).top, 0, 0},
            toolkit::Flex::column(std::move(children),
                                  {.direction = toolkit::Axis::Vertical,
                                   .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch}));
    }

private:
    toolkit::ComponentPtr m_body;
    toolkit::ComponentPtr m_bottomBar;
    std::optional<double> m_maxWidth;
};

// Gives null, and so no leading button, unless there is a navigator, the context lies within a
// modal route and the navigator has something to pop. The press itself goes through maybePop, so
// whether the page closes is decided at that moment and not when the button was built.
toolkit::ComponentPtr backButton(toolkit::BuildContext& context)
{
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    if (!navigator || !toolkit::ModalRoute::of(context) || !navigator->canPop())
        return nullptr;
    return std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
        .onPressed = [navigator] { navigator->maybePop(); },
        .icon =
            std::make_shared<lumiq::GlyphIcon>(ui::backGlyph(lumiq::Theme::of(context).platform())),
        .tooltip = QStringLiteral("返回"),
    });
}

// The page inside the brand theme, so that its bar and body read the brand's tokens.
class XbBrandPage final : public toolkit::StatelessComponent {
public:
    explicit XbBrandPage(XbBrandScaffoldOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // This context must lie below the brand theme; in the scaffold's own build the tokens
        // would come from whatever surrounds the page.
        const XbTokens& tokens = XbTokens::of(context);
        const XbTypeRamp& ramp = XbTypeRamp::of(context);
        toolkit::ComponentPtr leading = backButton(context);
        const QString title = m_options.title;
        const std::vector<toolkit::ComponentPtr> actions = m_options.actions;
        lumiq::ScaffoldBarOptions bar;
        bar.color = tokens.background;
        // The title, actions, back button and type ramp are captured by value, because the builder
        // is stored in the bar's options and can run after this method has returned, when
        // references to its locals would dangle.
        bar.builder = [title, actions, leading, ramp](toolkit::BuildContext&) {
            return std::make_shared<lumiq::AppBar>(lumiq::AppBarOptions{
                .leading = leading,
                .title = std::make_shared<toolkit::Text>(title),
                .actions = actions,
                .toolbarHeight = XbBrandScaffold::kToolbarHeight,
                .titleTextStyle = ramp.titleLarge,
            });
        };
        return std::make_shared<lumiq::LumiqScaffold>(lumiq::ScaffoldOptions{
            .appBar = std::make_shared<lumiq::ScaffoldBar>(std::move(bar)),
            .body = std::make_shared<XbScaffoldBody>(m_options.body, m_options.bottomBar,
                                                     m_options.maxWidth),
            .backgroundColor = tokens.background,
        });
    }

private:
    XbBrandScaffoldOptions m_options;
};

} // namespace

std::optional<double> XbBrandScaffold::contentWidth(double screenWidth,
                                                    std::optional<double> maxWidth)
{
    // A width given by the page wins at every screen size: 500 stays 500 on a narrow screen as
    // well as on a wide one. Without it, screens from kWideFrom upwards, that value included, get
    // kWideWidth, and narrower ones get no limit.
    if (maxWidth)
        return maxWidth;
    if (screenWidth >= kWideFrom)
        return kWideWidth;
    return std::nullopt;
}

toolkit::ComponentPtr XbBrandScaffold::build(toolkit::BuildContext& context) const
{
    return std::make_shared<XbBrandTheme>(xbBrandColor(context),
                                          std::make_shared<XbBrandPage>(m_options));
}

} // namespace xbpanel
