#include "app/views/tools/tools_view.h"

#include "app/application/start_frame.h"
#include "app/common/app_state.h"
#include "app/features/form/dns_override_spec.h"
#include "app/models/settings/config.h"
#include "app/pages/home/home_page.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/navigation_state.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/views/navigation/section_navigation_builder.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/providers/fake_store_feed.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

namespace views::tools {
namespace {

using namespace std::chrono_literals;
using models::PageLabel;

// The home page of a fresh start in English with the tools section's own view, showing Tools.
class ToolsViewTest : public ::testing::Test {
protected:
    void SetUp() override { showTools(); }

    void showTools()
    {
        container.notifier(providers::currentPageLabelProvider)->setState(PageLabel::Tools);
        view.advance(1s);
    }
    void show(QSizeF size)
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.size = size;
        view.setMediaFacts(facts);
        container.notifier(providers::viewSizeProvider)->setState({size.width(), size.height()});
        page.mount(std::make_shared<home::HomePage>(container));
    }
    void changeSettings(const std::function<void(models::AppSettingProps&)>& change)
    {
        container.notifier(providers::appSettingProvider)->update([&](auto props) {
            change(props);
            return props;
        });
        page.pumpAndSettle();
    }
    // The texts of the list, top to bottom, after the text `from` (from the top when none) and
    // before `to`; the bar above and the dock below are left out.
    [[nodiscard]] std::vector<std::string> rowsBetween(const std::optional<QString>& from,
                                                       const std::optional<QString>& to)
    {
        std::vector<test_support::ShownText> texts = test_support::shownTexts(view);
        const double start = size.width() > 600 ? 250 : 0;
        const QRectF list(start, 80, size.width() - start, size.height() - 200);
        std::erase_if(texts,
                      [&list](const auto& text) { return !list.contains(text.bounds.center()); });
        std::ranges::stable_sort(texts, {}, [](const auto& text) { return text.bounds.top(); });
        std::vector<std::string> rows;
        bool inside = !from;
        for (const test_support::ShownText& text : texts) {
            if (from && text.text == *from) {
                inside = true;
                continue;
            }
            if (to && text.text == *to)
                break;
            if (inside)
                rows.push_back(text.text.toStdString());
        }
        return rows;
    }
    [[nodiscard]] double topOf(const QString& text)
    {
        const auto found = test_support::findShownText(view, text, QRectF(0, -10000, 5000, 20000));
        return found ? found->bounds.top() : -1;
    }

    QSizeF size{600, 1400};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{size};
    providers::FakeStoreFeed<providers::Profiles> profiles;
    std::shared_ptr<ui::ScrollMemory> scrollMemory = std::make_shared<ui::ScrollMemory>();
    presentation::Dialogs dialogs{*words};
    reactive::Container container{
        [this] {
            models::Config config;
            config.appSettingProps.openLogs = true;
            auto overrides = providers::buildStartupOverrides(common::AppState{}, config, false);
            overrides.push_back(providers::profilesFeedProvider.overrideWithValue(&profiles));
            overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
            overrides.push_back(application::startFrameSectionPages());
            overrides.push_back(providers::navigationBuilderProvider.overrideWithValue(
                std::make_shared<const navigation::SectionNavigationBuilder>(
                    std::map<PageLabel, ::navigation::SectionBuilder>{
                        {PageLabel::Tools, [this](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                             return std::make_shared<ToolsView>(container, scrollMemory);
                         }}})));
            return overrides;
        }(),
        view.timers()};
    test_support::PageTester page{view, {.around = test_support::inEnglish(words)}};
    bool shown = (show(size), true);
};

TEST_F(ToolsViewTest, TheOtherSectionGainsTheDeveloperRowOnlyInDeveloperMode)
{
    using Rows = std::vector<std::string>;
    EXPECT_EQ(rowsBetween("Other", std::nullopt), (Rows{"Disclaimer", "About"}));
    changeSettings([](auto& props) { props.developerMode = true; });
    EXPECT_EQ(rowsBetween("Other", std::nullopt), (Rows{"Disclaimer", "Developer mode", "About"}));
    changeSettings([](auto& props) { props.developerMode = false; });
    EXPECT_EQ(rowsBetween("Other", std::nullopt), (Rows{"Disclaimer", "About"}));
}

TEST_F(ToolsViewTest, TheFirstSectionHoldsTheSectionsTheLayoutsNavigationLeavesOut)
{
    using Rows = std::vector<std::string>;
    const Rows mobile{"Requests", "DNS queries", "Resources", "Logs"};
    EXPECT_EQ(rowsBetween(std::nullopt, "Settings"), mobile);
    EXPECT_EQ(rowsBetween("Settings", "Other"),
              (Rows{"Language", "Default", "Theme", "Hotkey management", "Backup and restore",
                    "Advanced configuration", "General"}));

    size = QSizeF(601, 1400);
    show(size);
    EXPECT_EQ(rowsBetween(std::nullopt, "Settings"), (Rows{"DNS queries", "Resources"}));

    size = QSizeF(600, 1400);
    show(size);
    EXPECT_EQ(rowsBetween(std::nullopt, "Settings"), mobile);
}

TEST_F(ToolsViewTest, TheLanguageRowShowsTheStoredTagAndDefaultClearsIt)
{
    struct Case {
        std::optional<std::string> stored;
        QString shown;
    };
    for (const Case& c : {Case{"zh_CN", "Simplified Chinese"}, Case{"pt_BR", "pt_BR"},
                          Case{"fr", "French"}, Case{std::nullopt, "Default"}}) {
        changeSettings([&c](auto& props) { props.locale = c.stored; });
        EXPECT_EQ(rowsBetween("Language", "Theme"), std::vector{c.shown.toStdString()})
            << c.stored.value_or("none");
    }

    changeSettings([](auto& props) { props.locale = "ja"; });
    page.tapText("Japanese");
    page.tapText("Default");
    EXPECT_EQ(container.read(providers::appSettingProvider).locale, std::nullopt);
    EXPECT_EQ(rowsBetween("Language", "Theme"), std::vector<std::string>{"Default"});

    page.tapText("Default");
    page.tapText("Simplified Chinese");
    EXPECT_EQ(container.read(providers::appSettingProvider).locale, "zh_CN");
}

TEST_F(ToolsViewTest, TheListIsWhereItWasLeftAfterAnotherSectionWasShown)
{
    size = QSizeF(600, 500);
    show(size);
    const double top = topOf("Other");
    for (int turn = 0; turn < 3; ++turn)
        view.wheel(QPointF(300, 400), QPoint(0, -120));
    view.advance(1s);
    const double scrolled = topOf("Other");
    ASSERT_LT(scrolled, top - 100);

    container.notifier(providers::currentPageLabelProvider)->setState(PageLabel::Dashboard);
    view.advance(1s);
    EXPECT_EQ(topOf("Other"), -1) << "the tools page is gone";
    showTools();
    EXPECT_EQ(topOf("Other"), scrolled);
    view.advance(3s);
    EXPECT_TRUE(view.isIdle());
}

TEST_F(ToolsViewTest, TheDisclaimerRowOpensTheStatementWithoutConsentButtons)
{
    page.tapText("Disclaimer");
    view.advance(2s);
    EXPECT_TRUE(page.shows("Nature of the software"));
    EXPECT_FALSE(page.shows("Agree"))
        << "the statement's own text names the buttons, but there are none";
    EXPECT_FALSE(page.shows("Exit"));
}

TEST_F(ToolsViewTest, TheNetworkPageOpensTheBypassDomainsEditor)
{
    container.notifier(providers::networkSettingProvider)->update([](models::NetworkProps props) {
        props.bypassDomain = {"localhost", "*.lan"};
        return props;
    });
    page.tapText("Advanced configuration");
    page.tapText("Network");
    ASSERT_TRUE(page.shows("2 items"));
    page.tapText("Bypass domains");
    EXPECT_TRUE(page.shows("*.lan"));
}

TEST_F(ToolsViewTest, TheAdvancedPageListsItsEightRowsAndOpensTheOverlaysDnsEntries)
{
    page.tapText("Advanced configuration");
    const QStringList rows{"Network",        "DNS",     "Added rules", "Script", "Proxies",
                           "Rule providers", "Filters", "Icon sets"};
    QStringList shown;
    std::optional<double> above;
    for (const test_support::ShownText& text : test_support::shownTexts(view)) {
        if (rows.contains(text.text)) {
            shown.push_back(text.text);
            EXPECT_TRUE(!above || text.bounds.top() > *above) << text.text.toStdString();
            above = text.bounds.top();
        }
    }
    EXPECT_EQ(shown, rows);

    page.tapText("DNS");
    EXPECT_TRUE(page.shows("No Override entries yet"));
    // The global page offers its eleven keys.
    page.tapText("Add override entry");
    const std::vector<models::DnsOverrideKey> keys = features::form::DnsOverrideSpec::overlayKeys();
    EXPECT_EQ(keys.size(), 11u);
    for (const models::DnsOverrideKey key : keys) {
        const QString label =
            QString::fromStdString(features::form::DnsOverrideSpec::labelOf(key, *words));
        EXPECT_TRUE(page.shows(label)) << label.toStdString();
    }
}

TEST_F(ToolsViewTest, TheGeneralPageOpensTheHostsEditor)
{
    page.tapText("General");
    // The Core group lies below the first screen.
    ASSERT_TRUE(page.scrollTo("Append system DNS", QMarginsF(0, 100, 0, 100)));
    page.tapText("Hosts");
    EXPECT_TRUE(page.shows("No data"));
}

} // namespace
} // namespace views::tools
