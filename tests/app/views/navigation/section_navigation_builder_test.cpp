/*
 * Checks the glyphs and the sections that SectionNavigationBuilder gives to the page labels. A
 * section is built by SectionOf inside a headless view, under the theme, the English texts and a
 * view scope, and its texts are then collected from the render tree. A builder made without
 * arguments yields pages that show just their title; one made with a map from label to build
 * function uses that function for the labels in the map.
 */
#include "app/views/navigation/section_navigation_builder.h"

#include "app/ui/localizations_scope.h"
#include "app/views/navigation/navigation_glyphs.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <set>

namespace views::navigation {
namespace {

using namespace std::chrono_literals;
using models::PageLabel;

// Only the length is used, as the number of different glyphs expected. A label added to the
// navigation has to be added here too.
constexpr PageLabel kEveryLabel[] = {PageLabel::Dashboard, PageLabel::Proxies, PageLabel::Profiles,
                                     PageLabel::Requests,  PageLabel::Dns,     PageLabel::Resources,
                                     PageLabel::Logs,      PageLabel::Tools};

// Goes depth first, a node before its children. Only paragraphs are seen, so text drawn in another
// way would be missed.
void collectTexts(toolkit::RenderObject& at, QStringList& texts)
{
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at))
        texts << paragraph->text().toPlainText();
    at.visitChildren([&texts](toolkit::RenderObject& child) { collectTexts(child, texts); });
}

TEST(SectionNavigationBuilder, EverySectionHasItsOwnGlyphOnTheGridMadeOnce)
{
    const SectionNavigationBuilder builder;
    // Holds addresses, so two sections sharing a glyph count once and the total falls below eight.
    std::set<const void*> glyphs;
    for (const providers::NavigationItem& item :
         providers::navigationItemsOf(builder, true, true)) {
        SCOPED_TRACE(int(item.label));
        const lumiq::GlyphPtr glyph = ::navigation::glyphOf(item);
        ASSERT_TRUE(glyph);
        // Compares pointers, not shapes: asking twice must give the same object, not an equal
        // copy.
        EXPECT_EQ(glyph, sectionGlyph(item.label));
        glyphs.insert(glyph.get());
        ASSERT_FALSE(glyph->shapes.empty());
        for (const lumiq::GlyphShapePtr& shape : glyph->shapes) {
            // These are the bounds of the bare path on the 24 by 24 grid; the width of a stroke is
            // not part of them.
            const QRectF bounds = shape->path().boundingRect();
            EXPECT_TRUE(bounds.left() >= 0 && bounds.top() >= 0 && bounds.right() <= 24 &&
                        bounds.bottom() <= 24)
                << bounds.left() << " " << bounds.top() << " " << bounds.right() << " "
                << bounds.bottom();
        }
    }
    EXPECT_EQ(glyphs.size(), std::size(kEveryLabel));
}

// Builds the item's section where the home page would.
class SectionOf final : public toolkit::StatelessComponent {
public:
    explicit SectionOf(providers::NavigationItem item) : m_item(std::move(item)) {}
    // buildSection() needs a context, and building here gives it one that lies below the theme and
    // the texts.
    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return ::navigation::buildSection(m_item, context);
    }

private:
    providers::NavigationItem m_item;
};

// Each section's view in English under the kit theme.
class SectionViewTest : public ::testing::Test {
protected:
    QStringList textsOf(const SectionNavigationBuilder& builder, PageLabel label)
    {
        const auto items = providers::navigationItemsOf(builder, true, true);
        // The label must be one the builder lists, because the result is used without a check.
        // SectionOf takes the item by value, so it does not depend on the local list.
        const auto item = std::ranges::find(items, label, &providers::NavigationItem::label);
        // Replaces the earlier content, which lets one test ask for several sections in turn.
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::testing::kitTheme(),
            std::make_shared<l10n::LocalizationsScope>(
                l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
                std::make_shared<lumiq::ViewScope>(QSizeF(800, 600), false, QSizeF(),
                                                   std::make_shared<SectionOf>(*item)))));
        // The tree is read only after the view has had time to build and lay out the new content.
        view.advance(100ms);
        QStringList texts;
        collectTexts(view.root().renderView(), texts);
        return texts;
    }

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{QSizeF(800, 600)};
};

TEST_F(SectionViewTest, ASectionWithoutAViewIsAnEmptyPageUnderItsTitle)
{
    const SectionNavigationBuilder builder;
    const std::pair<PageLabel, const char*> cases[] = {{PageLabel::Dashboard, "Dashboard"},
                                                       {PageLabel::Dns, "DNS queries"},
                                                       {PageLabel::Tools, "Tools"}};
    for (const auto& [label, title] : cases) {
        SCOPED_TRACE(title);
        // The whole list is compared, so any text besides the title fails. The title can differ
        // from the label's name, as "DNS queries" does for Dns.
        EXPECT_EQ(textsOf(builder, label), QStringList{title});
    }
}

TEST_F(SectionViewTest, AGivenViewReplacesTheEmptyPage)
{
    const SectionNavigationBuilder builder(
        {{PageLabel::Tools, [](toolkit::BuildContext&) -> toolkit::ComponentPtr {
              return std::make_shared<toolkit::Text>(QStringLiteral("tool rows"));
          }}});
    // The title is gone as well: the given view takes the whole page, not just the space under the
    // title.
    EXPECT_EQ(textsOf(builder, PageLabel::Tools), QStringList{"tool rows"});
    // A label missing from the map keeps its titled empty page.
    EXPECT_EQ(textsOf(builder, PageLabel::Logs), QStringList{"Logs"});
}

} // namespace
} // namespace views::navigation
