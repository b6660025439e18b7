#include "app/pages/home/home_page.h"

#include "app/common/app_state.h"
#include "app/models/settings/config.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/navigation_state.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/localizations_scope.h"
#include "app/views/navigation/section_navigation_builder.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/providers/fake_store_feed.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/view_scope.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_offstage.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/rendering/render_sliver_multi_box_adaptor.h"
#include "toolkit/rendering/render_snapshot.h"
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"
#include "toolkit/widgets/ticker_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace home {
namespace {

using namespace std::chrono_literals;
using models::PageLabel;

// Bounds are in the coordinates of the whole view, not of the parent, so a test can compare them
// with a strip such as the sidebar.
struct ShownText {
    QString text;
    QRectF bounds;
};

// The texts painted now: boxes that a page view keeps while away are skipped.
void collectShownTexts(toolkit::RenderObject& at, std::vector<ShownText>& found)
{
    if (const auto* data =
            dynamic_cast<const toolkit::SliverMultiBoxAdaptorParentData*>(at.parentData());
        data && data->keptAlive)
        return;
    // An offstage box keeps its children in the tree without painting them, so the walk stops here
    // and leaves out the whole branch.
    if (auto* offstage = dynamic_cast<toolkit::RenderOffstage*>(&at);
        offstage && offstage->offstage())
        return;
    // Mapping to a null ancestor goes up to the root and takes in each offset on the way: a
    // paragraph of 100 by 20 placed at 30, 40 is recorded as 30, 40, 100, 20.
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at))
        found.push_back(
            {paragraph->text().toPlainText(),
             paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size()))});
    at.visitChildren([&found](toolkit::RenderObject& child) { collectShownTexts(child, found); });
}

// Counts the layers that hold a picture at this moment. Zero is the tests' sign that a transition
// has let go of its pictures.
int heldSnapshots(toolkit::RenderObject& at)
{
    int held = 0;
    if (auto* snapshot = dynamic_cast<toolkit::RenderSnapshot*>(&at);
        snapshot && snapshot->hasSnapshot())
        ++held;
    at.visitChildren([&held](toolkit::RenderObject& child) { held += heldSnapshots(child); });
    return held;
}

// What each section's stand-in view saw: how often its view was made, and whether it was
// active and allowed to tick when it last built; and the text field it shows.
struct SectionLog {
    int made = 0;
    bool active = false;
    bool ticking = false;
    // Set on each build and nulled in dispose, so it is usable only while the section is mounted.
    // Tests go through it to find the navigator around the section.
    toolkit::BuildContext* context = nullptr;
    toolkit::TextEditingController text;
    toolkit::FocusNode field{"section field"};
};

// Keeps a reference to its log, not a copy, so the map entry must stay in place for as long as the
// probe is mounted.
class SectionProbe final : public toolkit::StatefulComponent {
public:
    SectionProbe(QString title, SectionLog& log) : m_title(std::move(title)), m_log(log) {}
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    QString m_title;
    SectionLog& m_log;
};

// The log is refreshed only when this builds, so the checks on active and ticking also rely on a
// rebuild when either changes. The text it shows starts with the word Section, the mark that
// sectionsShown() searches for.
class SectionProbeState final : public toolkit::StateOf<SectionProbe> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        SectionLog& log = component().m_log;
        log.active = lumiq::PageActivityScope::isActiveOf(context);
        log.ticking = toolkit::TickerMode::isEnabled(context);
        log.context = &context;
        toolkit::EditableTextOptions field;
        field.controller = &log.text;
        field.focusNode = &log.field;
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::Flex::column({toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
                                          "Section " + component().m_title)),
                                      std::make_shared<toolkit::EditableText>(std::move(field))},
                                     column);
    }

protected:
    // Runs once for each new state, not for each rebuild, so made stays 1 while a section is kept
    // alive and grows when it is created anew.
    void initState() override { ++component().m_log.made; }
    void dispose() override { component().m_log.context = nullptr; }
};

std::unique_ptr<toolkit::State> SectionProbe::createState() const
{
    return std::make_unique<SectionProbeState>();
}

// The lower-case names differ from the navigation's own labels, such as Dashboard. A value outside
// the cases gives an empty string.
QString titleOf(PageLabel label)
{
    switch (label) {
    case PageLabel::Dashboard:
        return "dashboard";
    case PageLabel::Proxies:
        return "proxies";
    case PageLabel::Profiles:
        return "profiles";
    case PageLabel::Requests:
        return "requests";
    case PageLabel::Logs:
        return "logs";
    case PageLabel::Dns:
        return "dns";
    case PageLabel::Resources:
        return "resources";
    case PageLabel::Tools:
        return "tools";
    }
    return {};
}

// The home page in English under the kit's root, its sections stand-ins that say what they
// saw; one profile is stored, so the proxies section is offered.
class HomePageTest : public ::testing::Test {
protected:
    // The body runs after the container has been built with a pointer to the feed. No page is
    // shown before a test calls show(), so the page meets the profile from the start.
    HomePageTest() { profiles.set({models::Profile::create(1)}); }
    // The tree goes before the state it watches.
    void TearDown() override { takeDown(); }
    void takeDown()
    {
        // An empty box replaces the whole app, which disposes the sections, and the second gives
        // anything still running time to end. A test may call this midway; TearDown then repeats
        // it on an empty view.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
    }

    void show(QSizeF size)
    {
        // The size goes in before the content, so the first build already knows whether it is
        // narrow or wide. The current section is left alone, which lets a test choose one before
        // showing the page.
        resize(size);
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                .navigatorKey = rootNavigator,
                .home = std::make_shared<ViewScoped>(
                    *this, std::make_shared<HomePage>(container, [this] { ++closeRequests; })),
                .theme = lumiq::testing::kitTheme()})));
        view.advance(1s);
    }
    void resize(QSizeF size)
    {
        // Three places learn the size: the view's media facts, m_size for the measuring helpers,
        // and the provider the home page reads. If one were left out, the layout, the checks and
        // the choice of navigation would disagree.
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.size = size;
        view.setMediaFacts(facts);
        m_size = size;
        container.notifier(providers::viewSizeProvider)->setState({size.width(), size.height()});
    }
    void choose(PageLabel label)
    {
        container.notifier(providers::currentPageLabelProvider)->setState(label);
    }
    void setTabAnimation(models::TabAnimation animation)
    {
        container.notifier(providers::appSettingProvider)->update([animation](auto settings) {
            settings.tabAnimation = animation;
            return settings;
        });
    }

    [[nodiscard]] std::vector<ShownText> texts()
    {
        std::vector<ShownText> found;
        collectShownTexts(view.root().renderView(), found);
        return found;
    }
    // The sections painted within the view, left to right.
    [[nodiscard]] QStringList sectionsShown()
    {
        std::vector<ShownText> shown;
        // A page that has slid away may still be painted beyond the edge, so its bounds must also
        // touch the view.
        for (const ShownText& text : texts())
            if (text.text.startsWith("Section ") &&
                text.bounds.intersects(QRectF(QPointF(), m_size)))
                shown.push_back(text);
        std::ranges::sort(shown, {}, [](const ShownText& text) { return text.bounds.left(); });
        QStringList names;
        // The prefix is eight characters long, so mid(8) turns "Section tools" into "tools".
        for (const ShownText& text : shown)
            names << text.text.mid(8);
        return names;
    }
    [[nodiscard]] std::optional<QRectF> sectionBounds(PageLabel label)
    {
        // Unlike sectionsShown(), this does not ask whether the text lies inside the view, so a
        // sliding page can be followed past the edge. A section that is not painted gives nullopt.
        for (const ShownText& text : texts())
            if (text.text == "Section " + titleOf(label))
                return text.bounds;
        return std::nullopt;
    }
    [[nodiscard]] QStringList textsIn(const QRectF& strip)
    {
        QStringList inside;
        // The centre decides, so a text that merely reaches into the strip is left out. Names come
        // in tree order, unsorted, and the expected lists depend on that order.
        for (const ShownText& text : texts())
            if (strip.contains(text.bounds.center()))
                inside << text.text;
        return inside;
    }
    [[nodiscard]] std::set<PageLabel> made() const
    {
        std::set<PageLabel> built;
        // Looking up logs[label] creates an entry by itself, so being in the map does not prove
        // that a section was built; the count does.
        for (const auto& [label, log] : logs)
            if (log.made > 0)
                built.insert(label);
        return built;
    }
    [[nodiscard]] int snapshots() { return heldSnapshots(view.root().renderView()); }
    // The width of the shown page: what the frame leaves to the content.
    [[nodiscard]] double pageWidth()
    {
        // The innermost picture layer is the page's own; the kit's root has one around all.
        double width = m_size.width();
        // The search starts from the view's width and keeps the smallest snapshot. Snapshots
        // without a width are passed over, as a zero would win the minimum.
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* snapshot = dynamic_cast<toolkit::RenderSnapshot*>(&at);
                snapshot && snapshot->size().width() > 0)
                width = std::min(width, snapshot->size().width());
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        return width;
    }
    [[nodiscard]] QPointF textCentre(const QString& wanted, const QRectF& strip)
    {
        for (const ShownText& text : texts())
            if (text.text == wanted && strip.contains(text.bounds.center()))
                return text.bounds.center();
        // This marks the test as failed without stopping it, so the caller goes on with the point
        // 0, 0.
        ADD_FAILURE() << "no " << wanted.toStdString();
        return {};
    }
    void tapAt(QPointF at)
    {
        view.tap(at);
        // One second outlasts the 220 and 300 ms transitions, so callers see the settled state.
        view.advance(1s);
    }
    // The innermost node that may take the focus whose area holds the point.
    [[nodiscard]] toolkit::FocusNode* focusableAt(QPointF at)
    {
        toolkit::FocusNode* found = nullptr;
        // Parents are visited before their children and each match replaces the last, so the
        // deepest one remains; between overlapping siblings the later one wins.
        std::function<void(toolkit::FocusNode&)> visit = [&](toolkit::FocusNode& node) {
            if (node.canRequestFocus() && !node.isScope() && node.rect().contains(at))
                found = &node;
            for (toolkit::FocusNode* child : node.children())
                visit(*child);
        };
        visit(view.root().focusManager().rootScope());
        return found;
    }
    // Whether the node stands within the area: scopes that span the window do not.
    [[nodiscard]] static bool within(const QRectF& area, const toolkit::FocusNode* node)
    {
        return node && !node->rect().isEmpty() && area.contains(node->rect());
    }
    // Where every node stood that took the primary focus while it lives.
    class FocusTrail {
    public:
        explicit FocusTrail(toolkit::FocusManager& manager) : m_manager(manager)
        {
            // The rectangle is copied as the focus arrives, because the node may have moved or
            // gone when the test asks. This also catches a brief stay that a look at the final
            // focus would miss. Losing the focus to nothing adds no place.
            m_listening = manager.addPrimaryFocusListener([this] {
                if (toolkit::FocusNode* node = m_manager.primaryFocus())
                    m_places.push_back(node->rect());
            });
        }
        // The listener captures this, so it must go with the trail, and the trail must not outlive
        // the manager.
        ~FocusTrail() { m_manager.removePrimaryFocusListener(m_listening); }
        [[nodiscard]] bool anyWithin(const QRectF& area) const
        {
            return std::ranges::any_of(m_places, [&area](const QRectF& place) {
                return !place.isEmpty() && area.contains(place);
            });
        }

    private:
        toolkit::FocusManager& m_manager;
        toolkit::ListenerId m_listening{};
        std::vector<QRectF> m_places;
    };

    // Frames of 16 ms until `total` has passed, collecting what every frame painted.
    std::set<QString> runFor(std::chrono::milliseconds total)
    {
        std::set<QString> seen;
        // Time is rounded up to whole frames: 400 ms makes 25 frames, while 50 ms would make 4, or
        // 64 ms. A section painted in just one frame is still in the result.
        for (auto passed = 0ms; passed < total; passed += 16ms) {
            view.advance(16ms);
            for (const QString& name : sectionsShown())
                seen.insert(name);
        }
        return seen;
    }

    // The kit's view facts follow the size the test gives.
    class ViewScoped final : public toolkit::StatelessComponent {
    public:
        ViewScoped(HomePageTest& test, toolkit::ComponentPtr child)
            : m_test(test), m_child(std::move(child))
        {}
        toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
        {
            // The size is read from the media scope inside build, so a resize reaches the kit as
            // well. A width of 600 still counts as narrow, 601 does not.
            const QSizeF size = toolkit::MediaScope::sizeOf(context);
            return std::make_shared<lumiq::ViewScope>(size, size.width() <= 600, QSizeF(), m_child);
        }

    private:
        HomePageTest& m_test;
        toolkit::ComponentPtr m_child;
    };

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // Before the view: the stand-ins write to it until the tree is gone.
    std::map<PageLabel, SectionLog> logs;
    toolkit::HeadlessView view{QSizeF(1280, 720)};
    QSizeF m_size;
    toolkit::GlobalKey rootNavigator;
    int closeRequests = 0;
    // Stands before the container, whose overrides keep a pointer to it, so it is destroyed after
    // the container.
    providers::FakeStoreFeed<providers::Profiles> profiles;
    // Members are built in the order they are declared, and this one needs the feed and the view's
    // timers, so it must come after both.
    reactive::Container container{
        [this] {
            auto overrides =
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
            overrides.push_back(providers::profilesFeedProvider.overrideWithValue(&profiles));
            std::map<PageLabel, navigation::SectionBuilder> sections;
            for (const PageLabel label : {PageLabel::Dashboard, PageLabel::Proxies,
                                          PageLabel::Profiles, PageLabel::Requests, PageLabel::Logs,
                                          PageLabel::Dns, PageLabel::Resources, PageLabel::Tools}) {
                // Runs only when the page asks for the section, so one that is never visited keeps
                // no made count. A std::map leaves its elements in place as it grows, so the
                // reference given to the probe holds until the logs are cleared.
                sections[label] = [this, label](toolkit::BuildContext&) {
                    return std::make_shared<SectionProbe>(titleOf(label), logs[label]);
                };
            }
            overrides.push_back(providers::navigationBuilderProvider.overrideWithValue(
                std::make_shared<const views::navigation::SectionNavigationBuilder>(
                    std::move(sections))));
            return overrides;
        }(),
        view.timers()};
};

TEST_F(HomePageTest, TheWidthAndTheDockSettingChooseTheNavigation)
{
    struct Case {
        double width;
        bool floating;
        QRectF strip;
        QStringList listed;
    };
    const QStringList mobile{"Dashboard", "Proxies", "Profiles", "Tools"};
    // Both sides of the width limit. At 600 either dock setting lists the same four entries in the
    // lowest 120 of the 720 height; at 601 they stand in a column 230 wide and Requests joins
    // them.
    const std::vector<Case> cases{
        {600, true, QRectF(0, 600, 600, 120), mobile},
        {600, false, QRectF(0, 600, 600, 120), mobile},
        {601,
         true,
         QRectF(0, 0, 230, 720),
         {"Dashboard", "Proxies", "Profiles", "Requests", "Tools"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        container.notifier(providers::appSettingProvider)->update([&c](auto settings) {
            settings.floatingNavigationBar = c.floating;
            return settings;
        });
        show(QSizeF(c.width, 720));
        EXPECT_EQ(textsIn(c.strip), c.listed);
        EXPECT_EQ(sectionsShown(), QStringList{"dashboard"});
    }
    // The docked bar takes its own room below the pages; the floating dock lies over them.
    show(QSizeF(600, 720));
    EXPECT_GT(sectionBounds(PageLabel::Dashboard)->bottom(), 0);
}

TEST_F(HomePageTest, BeforeTheViewHasASizeOnlyThePageColourIsShown)
{
    show(QSizeF(1280, 720));
    takeDown();
    logs.clear();
    // Only the provider goes to zero; the view itself keeps 1280 by 720. This shows that the page
    // waits for the provider's size, not for room to lay itself out.
    container.notifier(providers::viewSizeProvider)->setState({0, 0});
    view.setContent(std::make_shared<l10n::LocalizationsScope>(
        l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
        std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
            .home = std::make_shared<HomePage>(container), .theme = lumiq::testing::kitTheme()})));
    view.advance(1s);
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(made().empty());

    container.notifier(providers::viewSizeProvider)->setState({1280, 720});
    view.advance(1s);
    EXPECT_EQ(made(), std::set<PageLabel>{PageLabel::Dashboard});
}

TEST_F(HomePageTest, AFarSectionArrivesInOneStepAndThePagesGoBackInOrder)
{
    for (const auto animation : {models::TabAnimation::Fade, models::TabAnimation::Slide}) {
        SCOPED_TRACE(int(animation));
        // The previous pass has taken its tree down, so no probe refers to these entries now.
        // Without the clearing, made() would still report sections from that pass.
        logs.clear();
        setTabAnimation(animation);
        show(QSizeF(600, 720));
        choose(PageLabel::Tools);
        // Proxies and profiles lie between the two in the narrow order. Collecting every frame
        // would reveal them even if they only flashed by; the end state alone would not.
        EXPECT_EQ(runFor(400ms), (std::set<QString>{"dashboard", "tools"}));
        EXPECT_EQ(sectionsShown(), QStringList{"tools"});
        EXPECT_EQ(made(), (std::set<PageLabel>{PageLabel::Dashboard, PageLabel::Tools}))
            << "the pages between are never passed";

        // In natural order again: the neighbour to the left is profiles, not dashboard.
        choose(PageLabel::Profiles);
        // 64 ms after the choice both transitions, of 220 and 300 ms, are still under way, so the
        // old and the new page must both be painted.
        view.advance(16ms);
        view.advance(48ms);
        EXPECT_EQ(sectionsShown().size(), 2);
        EXPECT_TRUE(sectionsShown().contains("profiles"));
        EXPECT_FALSE(sectionsShown().contains("dashboard"));
        view.advance(1s);
        EXPECT_EQ(sectionsShown(), QStringList{"profiles"});
        // The one kept page in a swapped place would show here.
        choose(PageLabel::Dashboard);
        view.advance(1s);
        EXPECT_EQ(sectionsShown(), QStringList{"dashboard"});
        EXPECT_EQ(logs[PageLabel::Dashboard].made, 1) << "kept alive through the moves";
        takeDown();
    }
}

TEST_F(HomePageTest, FadeKeepsPagesInPlaceAndSlideMovesThem)
{
    struct Case {
        models::TabAnimation animation;
        std::chrono::milliseconds duration;
        bool moves;
    };
    for (const Case& c : {Case{models::TabAnimation::Fade, 220ms, false},
                          Case{models::TabAnimation::Slide, 300ms, true}}) {
        SCOPED_TRACE(c.duration.count());
        setTabAnimation(c.animation);
        show(QSizeF(600, 720));
        const QRectF rest = *sectionBounds(PageLabel::Dashboard);
        choose(PageLabel::Proxies);
        view.advance(16ms);
        // The two steps add up to half the duration: 16 + 94 = 110 ms for the fade, 16 + 134 = 150
        // ms for the slide.
        view.advance(c.duration / 2 - 16ms);
        const QStringList both = sectionsShown();
        EXPECT_EQ(std::set<QString>(both.begin(), both.end()),
                  (std::set<QString>{"dashboard", "proxies"}));
        EXPECT_EQ(sectionBounds(PageLabel::Dashboard)->left() != rest.left(), c.moves);
        EXPECT_GT(snapshots(), 0) << "moving pages are drawn from pictures";
        // This brings the fade to 204 of 220 ms and the slide to 284 of 300 ms. The 48 ms that
        // follow carry both past their end, to 252 and 332 ms.
        view.advance(c.duration / 2 - 16ms);
        EXPECT_GT(snapshots(), 0) << "still under way just before its end";
        view.advance(48ms);
        EXPECT_EQ(snapshots(), 0);
        EXPECT_EQ(sectionsShown(), QStringList{"proxies"});
        EXPECT_EQ(sectionBounds(PageLabel::Proxies)->left(), rest.left());
        takeDown();
        // With the tree down this moves nothing on screen; it makes the next pass start from the
        // dashboard again, whose resting place is measured first.
        choose(PageLabel::Dashboard);
    }
}

TEST_F(HomePageTest, AChangeDuringAChangeEndsOnTheLastInOrder)
{
    show(QSizeF(600, 720));
    choose(PageLabel::Profiles);
    view.advance(16ms);
    view.advance(100ms);
    // The second choice comes 116 ms after the first, sooner than either the 220 or the 300 ms
    // transition would end.
    choose(PageLabel::Tools);
    view.advance(1s);
    EXPECT_EQ(sectionsShown(), QStringList{"tools"});
    choose(PageLabel::Profiles);
    const std::set<QString> seen = runFor(400ms);
    // Profiles and tools are neighbours, so a third name in any frame would mean that the
    // interrupted change left the pages out of order.
    EXPECT_EQ(seen, (std::set<QString>{"profiles", "tools"}));
    EXPECT_EQ(sectionsShown(), QStringList{"profiles"});
    view.advance(2s);
    EXPECT_TRUE(view.isIdle());
    EXPECT_EQ(snapshots(), 0);
}

TEST_F(HomePageTest, WideLayoutsJumpAndTheSectionComesBackWhenItIsVisibleAgain)
{
    show(QSizeF(601, 720));
    choose(PageLabel::Requests);
    view.advance(16ms);
    EXPECT_EQ(sectionsShown(), QStringList{"requests"}) << "no animation above 600";
    EXPECT_EQ(snapshots(), 0);

    resize(QSizeF(600, 720));
    view.advance(16ms);
    view.advance(16ms);
    EXPECT_EQ(sectionsShown(), QStringList{"dashboard"}) << "requests is no mobile section";
    EXPECT_EQ(snapshots(), 0);
    // The narrow layout falls back to the dashboard for display only and leaves the stored choice
    // alone. That is what lets requests return once the view is wide again.
    EXPECT_EQ(container.read(providers::currentPageLabelProvider), PageLabel::Requests);

    resize(QSizeF(900, 720));
    view.advance(1s);
    EXPECT_EQ(sectionsShown(), QStringList{"requests"});
}

// The sections' page view moves only with the sidebar: keys that scroll a list leave it where
// the sidebar says, and the sidebar's entries keep working.
TEST_F(HomePageTest, HomeAndEndLeaveTheShownSectionToTheSidebar)
{
    show(QSizeF(1280, 720));
    const QRectF sidebar(0, 0, 230, 720);
    tapAt(textCentre("Requests", sidebar));
    ASSERT_EQ(sectionsShown(), QStringList{"requests"});
    // With the focus in the section's own field, the keys start inside the page view, where a
    // handler for scrolling keys could otherwise pick them up.
    logs[PageLabel::Requests].field.requestFocus();
    view.advance(100ms);
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}) {
        SCOPED_TRACE(key);
        view.pressKey(key);
        view.advance(1s);
        EXPECT_EQ(sectionsShown(), QStringList{"requests"});
    }
    tapAt(textCentre("Proxies", sidebar));
    EXPECT_EQ(sectionsShown(), QStringList{"proxies"});
}

TEST_F(HomePageTest, APageOpenedInASectionStaysThereOnWideLayouts)
{
    show(QSizeF(1280, 720));
    toolkit::NavigatorState* dashboard =
        toolkit::Navigator::of(*logs[PageLabel::Dashboard].context);
    ASSERT_NE(dashboard, nullptr);
    // The section's navigator must not be the root one: a page pushed on the root would cover the
    // sidebar and the other sections too.
    ASSERT_NE(dashboard, rootNavigator.currentState<toolkit::NavigatorState>());
    (void)dashboard->push(std::make_shared<toolkit::PageRoute>(
        [](toolkit::BuildContext&) { return std::make_shared<toolkit::Text>("Section opened"); }));
    view.advance(1s);
    EXPECT_EQ(sectionsShown(), QStringList{"opened"});

    choose(PageLabel::Tools);
    view.advance(1s);
    EXPECT_EQ(sectionsShown(), QStringList{"tools"});
    choose(PageLabel::Dashboard);
    view.advance(1s);
    EXPECT_EQ(sectionsShown(), QStringList{"opened"});
}

TEST_F(HomePageTest, AHiddenSectionIsInactiveAndItsTickersStop)
{
    show(QSizeF(600, 720));

    EXPECT_TRUE(logs[PageLabel::Dashboard].active);
    EXPECT_TRUE(logs[PageLabel::Dashboard].ticking);
    choose(PageLabel::Proxies);
    view.advance(1s);
    // These values come from the probe's last build, so the section must have been rebuilt on its
    // way out, with both scopes switched off.
    EXPECT_FALSE(logs[PageLabel::Dashboard].active);
    EXPECT_FALSE(logs[PageLabel::Dashboard].ticking);
    EXPECT_TRUE(logs[PageLabel::Proxies].active);
    EXPECT_TRUE(logs[PageLabel::Proxies].ticking);
    view.advance(2s);
    EXPECT_TRUE(view.isIdle()) << "a settled change leaves no timer and asks for no frame";
    EXPECT_EQ(snapshots(), 0) << "and holds no picture";
}

TEST_F(HomePageTest, TheSideWidthFollowsTheContentAFrameLater)
{
    show(QSizeF(1200, 720));
    const double content = pageWidth();
    ASSERT_LT(content, 1200);
    EXPECT_EQ(container.read(providers::sideWidthProvider), 1200 - content);

    resize(QSizeF(1000, 720));
    // The page's width is known only after layout, so the provider is read after a pump. The check
    // compares with the new width, so a side width left over from 1200 would fail if it no longer
    // fits.
    view.pump();
    EXPECT_EQ(container.read(providers::sideWidthProvider), 1000 - pageWidth());
    EXPECT_GT(container.read(providers::sideWidthProvider), 0);

    resize(QSizeF(600, 720));
    view.advance(1s);
    EXPECT_EQ(container.read(providers::sideWidthProvider), 0) << "the sidebar is gone";
}

TEST_F(HomePageTest, BackClosesTheShownSectionsPageElseAsksToClose)
{
    show(QSizeF(1280, 720));
    auto* root = rootNavigator.currentState<toolkit::NavigatorState>();
    (void)toolkit::Navigator::of(*logs[PageLabel::Dashboard].context)
        ->push(std::make_shared<toolkit::PageRoute>([](toolkit::BuildContext&) {
            return std::make_shared<toolkit::Text>("Section opened");
        }));
    view.advance(1s);

    // A hidden section's page stays where it is.
    choose(PageLabel::Tools);
    view.advance(1s);
    // The request goes to the root navigator, and the page passes it on to the section on show.
    // Tools has nothing to close, so it becomes a close request, although the hidden dashboard has
    // a page open.
    root->handleBackRequest();
    view.advance(1s);
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(sectionsShown(), QStringList{"tools"});

    choose(PageLabel::Dashboard);
    view.advance(1s);
    // Now the dashboard is on show, so its opened page takes the request and the count stays at 1.
    // The next request finds nothing left to close and raises it to 2.
    root->handleBackRequest();
    view.advance(1s);
    EXPECT_EQ(sectionsShown(), QStringList{"dashboard"});
    EXPECT_EQ(closeRequests, 1);
    root->handleBackRequest();
    view.advance(1s);
    EXPECT_EQ(closeRequests, 2);
    EXPECT_EQ(sectionsShown(), QStringList{"dashboard"}) << "the home itself never goes";
}

TEST_F(HomePageTest, ChoosingBySidebarKeyKeepsTheFocusOnTheEntry)
{
    show(QSizeF(1280, 720));
    const QRectF sidebar(0, 0, 230, 720);
    toolkit::FocusNode* entry = focusableAt(textCentre("Proxies", sidebar));
    ASSERT_NE(entry, nullptr);
    entry->requestFocus();
    view.advance(100ms);
    view.pressKey(Qt::Key_Return);
    view.advance(1s);
    EXPECT_EQ(container.read(providers::currentPageLabelProvider), PageLabel::Proxies);
    EXPECT_EQ(view.root().focusManager().primaryFocus(), entry);

    // Focus outside the sidebar, or none, is left as the switch leaves it.
    view.root().focusManager().primaryFocus()->unfocus();
    view.advance(100ms);
    // Whatever holds the focus after the unfocus, possibly nothing, is the baseline that the tap
    // must leave unchanged.
    toolkit::FocusNode* before = view.root().focusManager().primaryFocus();
    tapAt(textCentre("Profiles", sidebar));
    EXPECT_EQ(container.read(providers::currentPageLabelProvider), PageLabel::Profiles);
    EXPECT_EQ(view.root().focusManager().primaryFocus(), before);
}

// A choice made while the focus is elsewhere, in a page's text field or nowhere, gives the
// sidebar no focus.
TEST_F(HomePageTest, ChoosingBySidebarLeavesAFocusOutsideItAlone)
{
    const QRectF sidebar(0, 0, 230, 720);
    for (const bool inField : {true, false}) {
        SCOPED_TRACE(inField ? "text field" : "nothing");
        // The choice is made before the page is shown, because the pass before ended on profiles
        // and the provider outlives the tree.
        choose(PageLabel::Dashboard);
        show(QSizeF(1280, 720));
        if (inField) {
            logs[PageLabel::Dashboard].field.requestFocus();
            view.advance(100ms);
            // The typed letter proves that the field really has the keyboard; otherwise the pass
            // would test the case without focus twice.
            view.pressKey(Qt::Key_A, {}, "a");
            ASSERT_EQ(logs[PageLabel::Dashboard].text.text(), "a");
        }
        // Created after the field took the focus, so it records only what the tap and the switch
        // cause.
        const FocusTrail trail(view.root().focusManager());
        tapAt(textCentre("Profiles", sidebar));
        EXPECT_EQ(container.read(providers::currentPageLabelProvider), PageLabel::Profiles);
        EXPECT_EQ(sectionsShown(), QStringList{"profiles"});
        EXPECT_FALSE(trail.anyWithin(sidebar));
        EXPECT_FALSE(within(sidebar, view.root().focusManager().primaryFocus()));
        takeDown();
    }
}

// The chosen entry goes with the switch (its section is no longer offered): the focus is not
// handed to the entry that takes its place.
TEST_F(HomePageTest, AnEntryGoneWithTheSwitchIsNotGivenTheFocusBack)
{
    show(QSizeF(1280, 720));
    const QRectF sidebar(0, 0, 230, 720);
    toolkit::FocusNode* entry = focusableAt(textCentre("Proxies", sidebar));
    ASSERT_NE(entry, nullptr);
    entry->requestFocus();
    view.advance(100ms);
    const FocusTrail trail(view.root().focusManager());
    view.pressKey(Qt::Key_Return);
    // The profile goes before any frame is asked for after the key press, so the switch and the
    // loss of the entry are settled together in the advance below.
    profiles.set({});
    view.advance(1s);

    // The choice stays on proxies although the section is no longer offered; the page shows the
    // dashboard in its place without rewriting the provider.
    EXPECT_EQ(container.read(providers::currentPageLabelProvider), PageLabel::Proxies);
    EXPECT_FALSE(textsIn(sidebar).contains("Proxies"));
    EXPECT_EQ(sectionsShown(), QStringList{"dashboard"});
    EXPECT_FALSE(trail.anyWithin(sidebar));
    EXPECT_FALSE(within(sidebar, view.root().focusManager().primaryFocus()));
}

} // namespace
} // namespace home
