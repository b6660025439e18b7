/*
 * Checks how a provider's file is told apart by its first bytes, and how the external resources
 * section lists, counts and updates providers. The file kinds are checked on real files in a
 * temporary directory. The other tests mount the section through showSection() and read the result
 * from the element tree or, for updates, from the banners the presenter collected.
 */
#include "app/views/proxies/external_providers_section.h"

#include "app/views/proxies/provider_file.h"
#include "tests/app/views/proxies/proxies_page_stage.h"
#include "tests/support/test_files.h"

#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/indicators/linear_progress.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace views::proxies {
namespace {

using namespace std::chrono_literals;

TEST(ProviderFileTest, TheFirstBytesTellTextRuleSetsAndBinaries)
{
    QTemporaryDir dir;
    const auto fileWith = [&](const char* name, QByteArray bytes) {
        const QString path = dir.filePath(name);
        test_support::writeFile(path, bytes);
        return std::optional(path.toStdString());
    };
    // The one zero sits at index 520 of 600 bytes, so a check that looks at the first 512 finds
    // nothing but text.
    QByteArray late(600, 'a');
    late[520] = '\0';
    struct Case {
        const char* name;
        std::optional<std::string> path;
        ProviderFile file;
    };
    // "ab\0cd" needs its length of 5, or the array would end at the zero. The rule set literal is
    // split because the letters d and a would otherwise be read as more digits of the \xfd escape;
    // 4 bytes and 4 letters make its 8. A path to a missing file counts as text, while no path or
    // an empty one counts as binary.
    const Case cases[] = {
        {"no path", std::nullopt, ProviderFile::Binary},
        {"empty path", std::string(), ProviderFile::Binary},
        {"missing file", dir.filePath("none.yaml").toStdString(), ProviderFile::Text},
        {"rule set",
         fileWith("set.mrs", QByteArray("\x28\xb5\x2f\xfd"
                                        "data",
                                        8)),
         ProviderFile::RuleSet},
        {"zero byte", fileWith("bin", QByteArray("ab\0cd", 5)), ProviderFile::Binary},
        {"zero past 512", fileWith("late", late), ProviderFile::Text},
        {"text", fileWith("p.yaml", "proxies: []\n"), ProviderFile::Text},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(detectProviderFile(row.path), row.file);
    }
}

// The section over the real state layer: the proxies action and the stand-in core, which
// knows no provider, so every update it is asked for fails.
class ExternalProvidersSectionTest : public ProxiesPageStage {
protected:
    void showSection(std::vector<models::ExternalProvider> providers)
    {
        // The empty box takes the previous section out of the tree, so a test that calls this
        // again starts from a newly mounted one.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(100ms);
        show(std::make_shared<ExternalProvidersSection>(container, std::move(providers)),
             dashboard::DashboardDensity::Mobile, {380, 600});
    }
    std::vector<lumiq::ItemPosition> positions()
    {
        // The outermost providers only: a row may tell its own parts their place again.
        std::vector<lumiq::ItemPosition> found;
        // A std::function, because a lambda held in auto could not call itself. The walk does not
        // descend below a match.
        std::function<void(toolkit::Element&)> visit = [&](toolkit::Element& element) {
            element.visitChildren([&](toolkit::Element& child) {
                if (const auto* place =
                        dynamic_cast<const lumiq::ItemPositionProvider*>(&child.component()))
                    found.push_back(place->position());
                else
                    visit(child);
            });
        };
        visit(element());
        return found;
    }
};

TEST_F(ExternalProvidersSectionTest, RowsKnowTheirPlaceAndCountWhatTheyHold)
{
    using lumiq::ItemPosition;
    showSection({providerOf("One", "Proxy", 1)});
    EXPECT_EQ(positions(), std::vector<ItemPosition>{ItemPosition::StartAndEnd});
    EXPECT_TRUE(shows("1 proxy"));

    showSection(
        {providerOf("A", "Proxy", 12), providerOf("B", "Rule", 1), providerOf("C", "Rule", 300)});
    EXPECT_EQ(positions(), (std::vector<ItemPosition>{ItemPosition::Start, ItemPosition::Middle,
                                                      ItemPosition::End}));
    EXPECT_TRUE(shows("12 proxies"));
    EXPECT_TRUE(shows("1 rule"));
    EXPECT_TRUE(shows("300 rules"));
    EXPECT_TRUE(shows("External resources"));
}

TEST_F(ExternalProvidersSectionTest, UseAboveTheQuotaFillsTheBarAndCountsInAChip)
{
    // Use is upload plus download, 80 + 60 = 140 of 100. The bar stops at 1.0 instead of 1.4,
    // while the chip keeps the real numbers.
    models::ExternalProvider airport = providerOf("Airport", "Proxy", 64);
    airport.subscriptionInfo =
        models::SubscriptionInfo{.upload = 80, .download = 60, .total = 100, .expire = 0};
    showSection({airport});
    const toolkit::Element* bar = find<lumiq::LinearProgressIndicator>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(static_cast<const lumiq::LinearProgressIndicator&>(bar->component()).options().value,
              1.0);
    EXPECT_TRUE(shows("140B / 100B"));
    EXPECT_FALSE(shows("64 proxies")) << "the count moves into the chip";
}

TEST_F(ExternalProvidersSectionTest, UpdatingAllEndsInOneBannerForWhatFailed)
{
    struct Case {
        std::vector<std::string> names;
        const char* banner;
    };
    const Case cases[] = {
        {{"Missing"}, "Missing: "},
        {{"A", "B"}, "2 items failed. Tap to view"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.banner);
        // The presenter outlives each case; a banner left from the previous one would end the wait
        // below at once.
        presenter->banners.clear();
        std::vector<models::ExternalProvider> listed;
        for (const std::string& name : row.names)
            listed.push_back(providerOf(name, "Proxy", 3));
        showSection(listed);
        ASSERT_TRUE(find<lumiq::ListHeader>());
        // The update action is hit by position, 24 left of the header's right edge and 20 below
        // its top, so a change to the header's layout can make this tap miss.
        view.tap(boundsOf(*find<lumiq::ListHeader>()).topRight() + QPointF(-24, 20));
        test_support::processUntil([&] {
            view.advance(50ms);
            return !presenter->bannerTexts().empty();
        });
        // Two failures must still give a single banner: one failed provider is named, several are
        // counted.
        ASSERT_EQ(presenter->bannerTexts().size(), 1u);
        EXPECT_TRUE(QString::fromStdString(presenter->bannerTexts().front()).startsWith(row.banner))
            << presenter->bannerTexts().front();
    }
}

} // namespace
} // namespace views::proxies
