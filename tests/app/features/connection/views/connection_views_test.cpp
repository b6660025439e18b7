/*
 * Builds the views of a connection without a window and checks their texts, menus, rebuild rules
 * and navigation. The tests start from the record made by sample() and change copies of it. The
 * overview, the menu items and the row dependencies are plain function calls; the body, the table
 * row and the detail sheet are set as content of a headless view under a theme and a localizations
 * scope, given time, and then read back by walking the render or element tree.
 */
#include "app/features/connection/views/tracker_info_detail_view.h"
#include "app/features/connection/views/tracker_info_item.h"
#include "app/features/connection/views/tracker_info_lists.h"
#include "app/features/connection/views/tracker_menu.h"

#include "app/ui/localizations_scope.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/text_components.h"

#include <functional>

#include <gtest/gtest.h>

namespace features::connection {
namespace {

using namespace std::chrono_literals;

// The static pointer owns the messages for the rest of the run, so the returned reference stays
// valid.
const l10n::AppLocalizations& englishWords()
{
    static const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    return *words;
}

// Sets no rule, uid, speed or interception flag, so a case that needs one sets it. The exit is the
// first name in the chain, "X".
models::TrackerInfo sample()
{
    models::TrackerInfo info;
    info.id = "c1";
    info.metadata.network = "tcp";
    info.metadata.host = "H";
    info.metadata.destinationIP = "1.2.3.4";
    info.metadata.destinationPort = "443";
    info.metadata.sourceIP = "192.168.1.2";
    info.metadata.sourcePort = "50000";
    info.metadata.process = "app.exe";
    info.chains = {"X", "G"};
    return info;
}

std::string rowText(const std::vector<OverviewSection>& sections, const std::string& label)
{
    for (const OverviewSection& section : sections)
        for (const OverviewRow& row : section.rows)
            if (row.label == label)
                return row.text;
    return "<none>";
}

TEST(TrackerOverview, LeavesOutEmptyRowsAndJoinsAddressesAndProcess)
{
    struct Case {
        const char* name;
        std::function<void(models::TrackerInfo&)> change;
        const char* label;
        const char* text;
    };
    // Cases without a change read the sample as it is. The rest show what a changed field does:
    // clearing the port drops the colon as well, and a missing process or source address removes
    // the row instead of leaving it blank.
    const Case cases[] = {
        {"destination", {}, "Destination", "1.2.3.4:443"},
        {"source", {}, "Source", "192.168.1.2:50000"},
        {"no source address", [](auto& info) { info.metadata.sourceIP.clear(); }, "Source",
         "<none>"},
        {"address without port", [](auto& info) { info.metadata.destinationPort.clear(); },
         "Destination", "1.2.3.4"},
        {"uid", [](auto& info) { info.metadata.uid = 1000; }, "Process", "app.exe(1000)"},
        {"no process, uid 0", [](auto& info) { info.metadata.process.clear(); }, "Process",
         "<none>"},
        {"rule with payload",
         [](auto& info) {
             info.rule = "DomainSuffix";
             info.rulePayload = "example.com";
         },
         "Rule", "DomainSuffix(example.com)"},
        {"totals", [](auto& info) { info.download = 1536; }, "Download", "1.5KB"},
        {"geo",
         [](auto& info) {
             info.metadata.destinationGeoIP = {"US", "CA"};
         },
         "Destination GeoIP", "US CA"},
        {"dns mode", [](auto& info) { info.metadata.dnsMode = models::DnsMode::FakeIp; },
         "DNS mode", "fakeIp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        models::TrackerInfo info = sample();
        // Calling an empty std::function throws, so cases without a change are skipped here.
        if (c.change)
            c.change(info);
        EXPECT_EQ(rowText(trackerOverview(englishWords(), info), c.label), c.text);
    }
    const auto sections = trackerOverview(englishWords(), sample());
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[1].title, "Address");
}

TEST(TrackerInfoDetailView, TheExchangesTabNeedsAnInterceptedConnectionWithCaptureOn)
{
    models::TrackerInfo intercepted = sample();
    intercepted.metadata.mitm = true;
    struct Case {
        // The tab shows when all three flags are set; each of the other cases turns off a single
        // one.
        bool mitm, enable, capture, shown;
    };
    for (const Case c : {Case{true, true, true, true}, Case{true, true, false, false},
                         Case{true, false, true, false}, Case{false, true, true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.mitm << c.enable << c.capture);
        models::TrackerInfo info = sample();
        info.metadata.mitm = c.mitm;
        models::Mitm settings;
        settings.enable = c.enable;
        settings.capture = c.capture;
        EXPECT_EQ(showsInterceptionTab(info, settings), c.shown);
    }
}

std::vector<QString> labelsOf(const lumiq::PopupMenuItems& items)
{
    std::vector<QString> labels;
    for (const auto& item : items)
        labels.push_back(item->label);
    return labels;
}

TEST(TrackerMenuItems, OfferWhatTheConnectionHasAndCopyTheDestination)
{
    std::vector<std::string> copied;
    // close is left empty, and the menu then offers no closing item.
    TrackerRowActions actions{.write = [&](const std::string& text) { copied.push_back(text); }};
    const auto items = trackerMenuItems(englishWords(), sample(), actions);
    EXPECT_EQ(labelsOf(items), (std::vector<QString>{"Copy host", "Copy destination"}));
    // Tapped in reverse order, so the copied texts show that each item writes its own value.
    items[1]->onTap();
    items[0]->onTap();
    EXPECT_EQ(copied, (std::vector<std::string>{"1.2.3.4:443", "H"}));

    models::TrackerInfo bare = sample();
    bare.metadata.host.clear();
    EXPECT_EQ(labelsOf(trackerMenuItems(englishWords(), bare, actions)),
              (std::vector<QString>{"Copy destination"}));
    // A port alone is no destination to copy: the port is still set here, yet the menu is empty.
    bare.metadata.destinationIP.clear();
    EXPECT_TRUE(trackerMenuItems(englishWords(), bare, actions).empty());

    std::vector<std::string> closed;
    // Setting close adds its item even when there is nothing to copy, and the item carries a
    // section although it stands alone.
    actions.close = [&](const models::TrackerInfo& info) { closed.push_back(info.id); };
    const auto live = trackerMenuItems(englishWords(), bare, actions);
    ASSERT_EQ(labelsOf(live), (std::vector<QString>{"Close connection"}));
    EXPECT_TRUE(live[0]->section.has_value());
    live[0]->onTap();
    EXPECT_EQ(closed, (std::vector<std::string>{"c1"}));
}

TEST(TrackerRowDependencies, RebuildRowsOnlyForWhatTheyShow)
{
    const TrackerRowFeed live{true, "Connection details", nullptr};
    const TrackerRowFeed recent{false, "Request details", nullptr};
    const auto first = std::make_shared<const models::TrackerInfo>(sample());
    models::TrackerInfo moved = sample();
    moved.download = 4096;
    moved.downloadSpeed = 1024;
    const auto next = std::make_shared<const models::TrackerInfo>(moved);
    const TrackerTable none;

    // A live item is kept by a record that only added bytes; new speeds or a new age rebuild it.
    models::TrackerInfo counted = sample();
    // Just the totals move here, which separates them from the speeds changed in the other record.
    counted.download += 100;
    counted.upload += 100;
    EXPECT_EQ(liveRowDependencies(first, live, none, false, "1m ago"),
              liveRowDependencies(std::make_shared<const models::TrackerInfo>(counted), live, none,
                                  false, "1m ago"));
    EXPECT_NE(liveRowDependencies(first, live, none, false, "1m ago"),
              liveRowDependencies(next, live, none, false, "1m ago"));
    EXPECT_NE(liveRowDependencies(first, live, none, false, "1m ago"),
              liveRowDependencies(first, live, none, false, "2m ago"));
    // A request's items and grouped items do not follow its byte counts.
    EXPECT_EQ(recentRowDependencies(first, recent, none, false),
              recentRowDependencies(next, recent, none, false));
    EXPECT_EQ(groupedRowDependencies(first, recent, none, false, {}),
              groupedRowDependencies(next, recent, none, false, {}));
    models::TrackerInfo rerouted = sample();
    // The exit is shown in the row, so a new chain has to change the dependencies; otherwise a
    // kept row would go on showing the old exit.
    rerouted.chains = {"Y"};
    EXPECT_NE(recentRowDependencies(first, recent, none, false),
              recentRowDependencies(std::make_shared<const models::TrackerInfo>(rerouted), recent,
                                    none, false));
    // Grouped live items follow both the record and the age.
    EXPECT_NE(groupedRowDependencies(first, live, none, false, "1m ago"),
              groupedRowDependencies(next, live, none, false, "1m ago"));
    EXPECT_NE(groupedRowDependencies(first, live, none, false, "1m ago"),
              groupedRowDependencies(first, live, none, false, "2m ago"));
}

// Adds a paragraph before its children and goes through the children in order, so the list follows
// the render tree from the top down.
void collectTexts(toolkit::RenderObject& at, QStringList& texts)
{
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at))
        texts << paragraph->text().toPlainText();
    at.visitChildren([&texts](toolkit::RenderObject& child) { collectTexts(child, texts); });
}

QStringList bodyTextsOf(const models::TrackerInfo& info)
{
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view({500, 300});
    view.setContent(std::make_shared<lumiq::Theme>(
        lumiq::testing::kitTheme(),
        std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<TrackerInfoBody>(std::make_shared<const models::TrackerInfo>(info)))));
    view.advance(300ms);
    QStringList texts;
    collectTexts(view.root().renderView(), texts);
    return texts;
}

// A live table row with a cell of every column but the duration, which counts to the wall clock,
// shown in place of whatever row the view held.
class TrackerTableRowScene {
public:
    // The table is laid out by hand: eleven columns of 130 make 1,430, which fits the view's width
    // of 1,500.
    TrackerTableRowScene()
    {
        auto table = std::make_shared<widgets::RecordTable<models::TrackerInfo>>();
        for (const char* id : {"time", "process", "target", "protocol", "rule", "exit",
                               "downloadSpeed", "uploadSpeed", "download", "upload", "traffic"}) {
            widgets::TableColumn spec{id, id, 130.0, 0, false};
            // columns, specs and widths are parallel lists, so each pass adds one entry to all
            // three.
            table->columns.push_back({spec, {}});
            table->specs.push_back(spec);
            table->widths.push_back(130);
        }
        table->rowHeight = 36;
        m_table = std::move(table);
    }

    // Each call puts a new row component into the same view. With the same types at the same
    // places in the tree, a second call updates the row that is already there, which is what the
    // kept-row test relies on.
    QStringList show(const models::TrackerInfo& info)
    {
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::testing::kitTheme(),
            std::make_shared<l10n::LocalizationsScope>(
                l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(m_words),
                trackerRow(std::make_shared<const models::TrackerInfo>(info), m_feed, m_table,
                           false))));
        view.pump();
        QStringList texts;
        collectTexts(view.root().renderView(), texts);
        return texts;
    }

    toolkit::HeadlessView view{{1500, 100}};

private:
    std::shared_ptr<const l10n::AppLocalizations> m_words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    std::shared_ptr<const TrackerRowActions> m_actions = std::make_shared<TrackerRowActions>();
    // Uses m_actions, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    TrackerRowFeed m_feed{true, "Connection details", m_actions};
    TrackerTable m_table;
};

// Visits the descendants depth first, a parent before its children, but not the starting element
// itself.
void visitElements(toolkit::Element& element, const std::function<void(toolkit::Element&)>& visit)
{
    element.visitChildren([&visit](toolkit::Element& child) {
        visit(child);
        visitElements(child, visit);
    });
}

// Pages opened from the detail stack inside its sheet, not over the window behind it.
TEST(TrackerInfoDetailSheet, HoldsItsOwnNavigatorOfPages)
{
    const QSizeF size(1000, 700);
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view(size);
    // Leads to the outer navigator's element and state, from which the search starts and with
    // which the sheet's navigator is compared.
    toolkit::GlobalKey root;
    toolkit::BuildContext* home = nullptr;
    toolkit::NavigatorOptions pages;
    pages.initialRouteObject =
        std::make_shared<toolkit::PageRoute>([&home](toolkit::BuildContext& context) {
            // Taken while the home page is built, so it is null until then; the detail is opened
            // from this context below the outer navigator.
            home = &context;
            return std::make_shared<toolkit::Text>(QStringLiteral("home"));
        });
    view.setContent(std::make_shared<lumiq::Theme>(
        lumiq::testing::kitTheme(),
        std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                size, false, QSizeF(), std::make_shared<toolkit::Navigator>(pages, root.key())))));
    view.pump();
    ASSERT_TRUE(home);
    showTrackerInfoDetail(
        *home, std::make_shared<const models::TrackerInfo>(sample()),
        TrackerRowFeed{true, "Connection details", std::make_shared<TrackerRowActions>()});
    // Gives the sheet a second of view time to open before its elements are looked up.
    view.advance(1000ms);

    toolkit::Element* detail = nullptr;
    visitElements(*static_cast<toolkit::Element*>(root.currentContext()),
                  [&detail](toolkit::Element& element) {
                      if (dynamic_cast<const TrackerInfoDetailView*>(&element.component()))
                          detail = &element;
                  });
    ASSERT_TRUE(detail);
    // Looks upward from the detail, so it finds the nearest navigator around it, which has to be
    // another one than the outer.
    toolkit::NavigatorState* holder = toolkit::Navigator::of(*detail);
    ASSERT_TRUE(holder);
    EXPECT_NE(holder, root.currentState<toolkit::NavigatorState>());
    EXPECT_FALSE(holder->canPop()) << "the detail is the first page of the sheet's own stack";
    // root is declared after view and so destroyed before it. Emptying the view here takes the
    // tree down while the key, the context pointer and the options still exist.
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    view.advance(1000ms);
}

TEST(TrackerTableRow, AKeptRowShowsWhatChangedInItsNextRecord)
{
    struct Case {
        const char* name;
        std::function<void(models::TrackerInfo&)> change;
    };
    // The table's columns cover what each case changes. The start moves back by 3,600,000,000,000
    // ns, which is one hour, so the time text differs.
    const Case cases[] = {
        {"byte counts and rates",
         [](models::TrackerInfo& info) {
             info.download = 4096;
             info.upload = 2048;
             info.downloadSpeed = 1024;
             info.uploadSpeed = 512;
         }},
        {"a rate falling to none", [](models::TrackerInfo& info) { info.downloadSpeed = 0; }},
        {"the process", [](models::TrackerInfo& info) { info.metadata.process = "other.exe"; }},
        {"the host", [](models::TrackerInfo& info) { info.metadata.host = "K"; }},
        {"the port", [](models::TrackerInfo& info) { info.metadata.destinationPort = "80"; }},
        {"interception", [](models::TrackerInfo& info) { info.metadata.mitm = true; }},
        {"the network", [](models::TrackerInfo& info) { info.metadata.network = "udp"; }},
        {"the rule",
         [](models::TrackerInfo& info) {
             info.rule = "DomainSuffix";
             info.rulePayload = "example.com";
         }},
        {"the exit",
         [](models::TrackerInfo& info) {
             info.chains = {"Y", "G"};
         }},
        {"the start",
         [](models::TrackerInfo& info) { info.start.nanoseconds -= 3'600'000'000'000LL; }},
    };
    models::TrackerInfo first = sample();
    // A speed above zero is needed here, or the case of a rate falling to none would change
    // nothing.
    first.downloadSpeed = 300;
    first.start.nanoseconds = 1'700'000'000'000'000'000LL;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        models::TrackerInfo next = first;
        c.change(next);
        const QStringList fresh = TrackerTableRowScene().show(next);

        TrackerTableRowScene kept;
        const QStringList before = kept.show(first);
        // Makes sure the change is visible at all; if both records read alike, the comparison
        // below would pass even for a row that was not updated.
        ASSERT_NE(before, fresh);
        EXPECT_EQ(kept.show(next), fresh);
    }
}

TEST(TrackerInfoBody, ReadsTargetRouteAndSource)
{
    // The chain is read from its end, "G" before "X", so the exit comes last. No rule is set, so
    // the route begins with the chain.
    EXPECT_EQ(bodyTextsOf(sample()),
              (QStringList{"H:443  1.2.3.4", "G", "→", "X", "app.exe  ·  192.168.1.2:50000"}));

    models::TrackerInfo routed = sample();
    routed.metadata.host.clear();
    routed.metadata.process.clear();
    routed.metadata.sourceIP.clear();
    routed.rule = "Match";
    routed.chains = {"proxy", "A", "B"};
    // Without a host the port joins the address, the rule leads the route, and the last line is
    // gone because process and source are both empty.
    EXPECT_EQ(bodyTextsOf(routed),
              (QStringList{"1.2.3.4:443", "Match", "→", "B", "→", "A", "→", "proxy"}));
}

} // namespace
} // namespace features::connection
