#include "app/pages/home/home_page.h"

#include "app/common/app_state.h"
#include "app/models/settings/config.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/navigation_state.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/localizations_scope.h"
#include "app/views/navigation/section_navigation_builder.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/providers/fake_store_feed.h"

#include "lumiq_ui/app.h"
#include "lumiq_ui/view_scope.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_paragraph.h"

#include <gtest/gtest.h>

namespace home {
namespace {

using namespace std::chrono_literals;

struct ShownText {
    QString text;
    QRectF bounds;
};

void collectShownTexts(toolkit::RenderObject& at, std::vector<ShownText>& found)
{
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at))
        found.push_back(
            {paragraph->text().toPlainText(),
             paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size()))});
    at.visitChildren([&found](toolkit::RenderObject& child) { collectShownTexts(child, found); });
}

// The home page of a fresh start (no profile yet, logs off) in English, in a view of the given
// size, under the kit's root.
class HomePageTest : public ::testing::Test {
protected:
    void show(QSizeF size)
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.size = size;
        view.setMediaFacts(facts);
        container.notifier(providers::viewSizeProvider)->setState({size.width(), size.height()});
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                .home = std::make_shared<lumiq::ViewScope>(size, size.width() <= 600, QSizeF(),
                                                           std::make_shared<HomePage>(container)),
                .theme = lumiq::testing::kitTheme()})));
        view.advance(1s);
    }
    [[nodiscard]] std::vector<ShownText> texts()
    {
        std::vector<ShownText> found;
        collectShownTexts(view.root().renderView(), found);
        return found;
    }
    // The texts within the strip, top to bottom then left to right.
    [[nodiscard]] QStringList textsIn(const QRectF& strip)
    {
        QStringList inside;
        for (const ShownText& text : texts())
            if (strip.contains(text.bounds.center()))
                inside << text.text;
        return inside;
    }
    void tapText(const QString& wanted, const QRectF& strip)
    {
        for (const ShownText& text : texts()) {
            if (text.text == wanted && strip.contains(text.bounds.center())) {
                view.tap(text.bounds.center());
                view.advance(1s);
                return;
            }
        }
        ADD_FAILURE() << "no " << wanted.toStdString();
    }

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{QSizeF(1280, 720)};
    // No profile stored yet.
    providers::FakeStoreFeed<providers::Profiles> profiles;
    reactive::Container container{
        [this] {
            auto overrides =
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
            overrides.push_back(providers::profilesFeedProvider.overrideWithValue(&profiles));
            overrides.push_back(providers::navigationBuilderProvider.overrideWithValue(
                std::make_shared<const navigation::SectionNavigationBuilder>()));
            return overrides;
        }(),
        view.timers()};
};

TEST_F(HomePageTest, AWideWindowListsTheSectionsInTheSidebarBesideTheShownOne)
{
    show(QSizeF(1280, 720));
    const QRectF sidebar(0, 0, 230, 720);
    EXPECT_EQ(textsIn(sidebar), (QStringList{"Dashboard", "Profiles", "Requests", "Tools"}));
    const QRectF content(240, 0, 1040, 720);
    EXPECT_EQ(textsIn(content), QStringList{"Dashboard"});

    tapText("Tools", sidebar);
    EXPECT_EQ(container.read(providers::currentPageLabelProvider), models::PageLabel::Tools);
    EXPECT_EQ(textsIn(content), QStringList{"Tools"});
    view.advance(2s);
    EXPECT_TRUE(view.isIdle()) << "the frame at rest keeps no timer and asks for no frame";
}

TEST_F(HomePageTest, ANarrowWindowNavigatesWithTheDockAtTheBottom)
{
    show(QSizeF(600, 720));
    const QRectF dock(0, 600, 600, 120);
    EXPECT_EQ(textsIn(dock), (QStringList{"Dashboard", "Profiles", "Tools"}));
    EXPECT_EQ(textsIn(QRectF(0, 0, 600, 200)), QStringList{"Dashboard"});
}

TEST_F(HomePageTest, BeforeTheViewHasASizeThePageIsEmpty)
{
    container.notifier(providers::viewSizeProvider)->setState({0, 0});
    view.setContent(std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
        .home = std::make_shared<HomePage>(container), .theme = lumiq::testing::kitTheme()}));
    view.advance(1s);
    EXPECT_TRUE(texts().empty());
}

} // namespace
} // namespace home
