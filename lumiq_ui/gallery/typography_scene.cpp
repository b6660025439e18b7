#include "lumiq_ui/gallery/typography_scene.h"

#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

constexpr std::pair<AppTextStyle, const char*> kEntries[] = {
    {AppTextStyle::Display, "display"},   {AppTextStyle::LargeTitle, "largeTitle"},
    {AppTextStyle::Title1, "title1"},     {AppTextStyle::PageTitle, "pageTitle"},
    {AppTextStyle::Title2, "title2"},     {AppTextStyle::Title3, "title3"},
    {AppTextStyle::Headline, "headline"}, {AppTextStyle::Body, "body"},
    {AppTextStyle::Callout, "callout"},   {AppTextStyle::Subheadline, "subheadline"},
    {AppTextStyle::Footnote, "footnote"}, {AppTextStyle::Caption1, "caption1"},
    {AppTextStyle::Caption2, "caption2"},
};

class TypeScale final : public toolkit::StatelessComponent {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        std::vector<toolkit::ComponentPtr> rows;
        for (const auto& [entry, name] : kEntries) {
            toolkit::FlexOptions row;
            row.spacing = 24;
            row.crossAxisAlignment = toolkit::CrossAxisAlignment::Baseline;
            rows.push_back(toolkit::Flex::row(
                {std::make_shared<toolkit::Text>(name, resolveTextStyle(entry, context)),
                 std::make_shared<toolkit::Text>("Emphasized",
                                                 resolveTextStyle(entry, context, true))},
                row));
        }
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        return toolkit::Flex::column(std::move(rows), column);
    }
};

} // namespace

toolkit::ComponentPtr typographyScene()
{
    return std::make_shared<TypeScale>();
}

} // namespace lumiq::gallery
