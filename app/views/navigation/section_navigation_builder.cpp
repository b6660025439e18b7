#include "app/views/navigation/section_navigation_builder.h"

#include "app/views/navigation/empty_section.h"
#include "app/views/navigation/navigation_glyphs.h"

namespace views::navigation {

SectionNavigationBuilder::SectionNavigationBuilder(
    std::map<models::PageLabel, ::navigation::SectionBuilder> sections)
{
    for (std::size_t index = 0; index < m_builders.size(); ++index) {
        const auto label = models::PageLabel(index);
        ::navigation::SectionBuilder builder;
        if (auto given = sections.find(label); given != sections.end())
            builder = std::move(given->second);
        else
            builder = [label](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                return std::make_shared<EmptySection>(label);
            };
        m_builders[index] =
            std::make_shared<const ::navigation::SectionBuilder>(std::move(builder));
    }
}

std::shared_ptr<const void> SectionNavigationBuilder::glyphOf(models::PageLabel label) const
{
    return sectionGlyph(label);
}

std::shared_ptr<const void> SectionNavigationBuilder::builderOf(models::PageLabel label) const
{
    return m_builders.at(std::size_t(label));
}

} // namespace views::navigation
