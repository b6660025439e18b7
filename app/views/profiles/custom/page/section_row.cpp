#include "app/views/profiles/custom/page/section_row.h"

#include "app/ui/list_item.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/navigation/navigator.h"
#include "lumiq_ui/navigation/route_context.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <QCoroTask>

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;

constexpr double kStatusGap = 4;
constexpr double kSectionsInset = 16;
constexpr int kStatusLines = 2;

QCoro::Task<void> opened(QCoro::Task<toolkit::RouteResult> route)
{
    co_await std::move(route);
}

ComponentPtr statusText(toolkit::BuildContext& context, const QString& text, toolkit::Color color)
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    style.color = color;
    toolkit::TextOptions options;
    options.maxLines = kStatusLines;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return std::make_shared<toolkit::Text>(text, style, options);
}

class SectionItem final : public toolkit::StatelessComponent {
public:
    SectionItem(lumiq::GlyphPtr glyph, QString title, ComponentPtr status,
                std::function<ComponentPtr()> page, toolkit::Key key)
        : StatelessComponent(std::move(key)), m_glyph(std::move(glyph)), m_title(std::move(title)),
          m_status(std::move(status)), m_page(std::move(page))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        toolkit::FlexOptions trailing;
        trailing.mainAxisSize = toolkit::MainAxisSize::Min;
        trailing.spacing = kStatusGap;
        ui::ListItemOptions options;
        options.leading = std::make_shared<lumiq::GlyphIcon>(m_glyph);
        options.trailing = toolkit::Flex::row(
            {m_status, std::make_shared<lumiq::GlyphIcon>(
                           lumiq::chevronForwardGlyph(),
                           lumiq::GlyphIconOptions{
                               .color = toolkit::Color(lumiq::colorSchemeOf(context).outline)})},
            trailing);
        options.onTap = [&context, page = m_page] { openCustomSection(context, page()); };
        return std::make_shared<ui::ListItem>(std::make_shared<toolkit::Text>(m_title),
                                              std::move(options));
    }

private:
    lumiq::GlyphPtr m_glyph;
    QString m_title;
    ComponentPtr m_status;
    std::function<ComponentPtr()> m_page;
};

} // namespace

void openCustomSection(toolkit::BuildContext& context, ComponentPtr page)
{
    if (lumiq::isInSheetPagesNavigator(context)) {
        reactive::spawn(
            opened(toolkit::Navigator::of(context)->push(std::make_shared<lumiq::PagedSheetRoute>(
                [page](toolkit::BuildContext&) { return page; }))),
            "custom profile section");
        return;
    }
    reactive::spawn(opened(lumiq::BaseNavigator::push(context, std::move(page))),
                    "custom profile section");
}

ComponentPtr StatusText::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const auto color = m_error ? scheme.error : m_active ? scheme.primary : scheme.onSurfaceVariant;
    return statusText(context, m_text, toolkit::Color(color));
}

ComponentPtr CountText::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const QString count = m_count ? QString::number(qulonglong(*m_count)) : QString();
    if (m_issues > 0)
        return statusText(context, QString::number(qulonglong(m_issues)) + " / " + count,
                          toolkit::Color(scheme.error));
    return statusText(context, count, toolkit::Color(scheme.onSurfaceVariant));
}

ComponentPtr sectionsScrollView(toolkit::BuildContext& context, ComponentPtr content)
{
    return std::make_shared<toolkit::SingleChildScrollView>(
        toolkit::ScrollableOptions{}, std::move(content),
        toolkit::EdgeInsets{kSectionsInset, lumiq::toolbarExtentOf(context), kSectionsInset,
                            lumiq::bottomClearanceOf(context)});
}

ComponentPtr sectionItem(const lumiq::GlyphPtr& glyph, const QString& title, ComponentPtr status,
                         std::function<ComponentPtr()> page, toolkit::Key key)
{
    return std::make_shared<SectionItem>(glyph, title, std::move(status), std::move(page),
                                         std::move(key));
}

} // namespace views::profiles
