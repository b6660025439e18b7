#include "app/features/connection/views/mitm_exchange_menu.h"
#include "app/features/connection/views/mitm_exchanges_view.h"

#include "app/mitm/mitm_exchange_rules.h"
#include "app/presentation/picker.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/build_switches.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/mitm_capture.h"
#include "app/providers/screen_actions.h"
#include "app/providers/stored_lists_provider.h"
#include "app/settings/app_path.h"
#include "app/ui/localizations_scope.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/core/standin_proxy_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/fake_store_feed.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <mutex>

namespace features::connection {
namespace {

using namespace std::chrono_literals;
using core::CoreMethod;
using records::Json;

// Passes every call to the stand-in and counts the exchange lists asked for.
class CountingHandler final : public core::CoreHandlerInterface {
public:
    // Keeps a reference, so the wrapped handler has to outlive this one; the fixture declares its
    // core first for that reason.
    explicit CountingHandler(core::CoreHandlerInterface& inner) : m_inner(inner) {}

    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        // Counted when the call is made, before any answer. Calls that a test makes itself through
        // core.call do not pass here, so they leave the count alone.
        if (method == CoreMethod::MitmExchanges)
            ++listCalls;
        return m_inner.invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_inner.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_inner.restart(); }

    int listCalls = 0;

private:
    core::CoreHandlerInterface& m_inner;
};

// An origin whose replies wait until the test lets them go.
class GatedOrigin {
public:
    GatedOrigin()
        : server([this](httplib::Server& routes) {
              routes.Get("/api/users",
                         [this](const httplib::Request&, httplib::Response& response) {
                             // The future is copied under the lock but waited on outside it.
                             // open() takes the same mutex, so waiting while holding it would
                             // block the very call that ends the wait.
                             std::shared_future<void> opened;
                             {
                                 std::scoped_lock lock(m_mutex);
                                 opened = m_opened;
                             }
                             opened.wait();
                             response.set_content("[]", "application/json");
                         });
          })
    {}
    // Releases a handler that is still waiting, so that the server is not shut down with a reply
    // held back.
    ~GatedOrigin() { open(); }

    void open()
    {
        std::scoped_lock lock(m_mutex);
        // Setting a promise twice throws, and open() is called repeatedly: by finishFetch, by the
        // fixture's destructor and by the destructor above. The flag makes the later calls do
        // nothing.
        if (!m_isOpen)
            m_gate.set_value();
        m_isOpen = true;
    }

    core_test::OriginServer server;

private:
    std::mutex m_mutex;
    std::promise<void> m_gate;
    // A shared future lets several requests wait on the one gate, and requests that arrive after
    // it has opened pass straight through.
    std::shared_future<void> m_opened = m_gate.get_future().share();
    bool m_isOpen = false;
};

class NoExchangeFileDialogs final : public presentation::FileDialogs {
public:
    // All three dialogs answer with an empty optional, as if nothing had been chosen.
    QCoro::Task<std::optional<std::string>> pickFile(std::string) override { co_return {}; }
    QCoro::Task<std::optional<std::string>> pickImage() override { co_return {}; }
    QCoro::Task<std::optional<std::string>> saveFile(std::string, QByteArray, std::string) override
    {
        co_return {};
    }
};

// The stand-in capturing the plain HTTP exchanges of its mixed port, and the real capture
// holders asking it.
class MitmExchangesViewTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    MitmExchangesViewTest()
    {
        // The configuration carries the port, so it is set before the listener is started.
        configure(true);
        core.call(CoreMethod::ListenerStart);
        container.notifier(providers::screenActionsProvider)->setState({.picker = &picker});
        modules.set({});
    }
    ~MitmExchangesViewTest() override
    {
        // The view goes first, while the container and the callbacks it uses still exist.
        view.reset();
        // The gate is declared before the core and so is destroyed after it. Opening it here frees
        // a held reply before the core shuts down, which matters when a test ends without
        // finishFetch.
        gate.open();
    }

    void configure(bool capture)
    {
        // Only the capture flag varies; interception stays enabled and the port stays the same, so
        // a test can switch capture off midway by calling this again.
        core.setup("mixed-port: " + QByteArray::number(port) +
                   "\nmitm:\n  enable: true\n  capture: " + (capture ? "true" : "false") + "\n");
    }

    // Starts a GET of path through the mixed port; answers its connection once the stand-in
    // lists it as captured, while the origin holds the reply back.
    models::TrackerInfo startFetch(const std::string& path)
    {
        client.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(client.waitForConnected(5000));
        // The request line carries the full URL with scheme and host, the form a client uses when
        // it talks to an HTTP proxy.
        client.write("GET http://" + gate.server.authority() + QByteArray::fromStdString(path) +
                     " HTTP/1.1\r\nHost: " + gate.server.authority() + "\r\n\r\n");
        models::TrackerInfo info;
        test_support::processUntil([&] {
            const Json open = core.call(CoreMethod::ConnectionList);
            for (const Json& tracker : open["connections"])
                if (tracker["metadata"].value("mitm", false))
                    info = models::TrackerInfo::fromJson(tracker);
            return !info.id.empty();
        });
        return info;
    }
    // Lets the reply go and reads it; the client stays connected until the stand-in has ended
    // the exchange, so that the exchange ends with its reply rather than with the client.
    void finishFetch(const models::TrackerInfo& info)
    {
        gate.open();
        EXPECT_TRUE(core_test::readSome(client, 1).startsWith("HTTP/1.1 200"));
        test_support::processUntil([&] {
            // Asks the core directly, so this waiting adds nothing to the count of lists requested
            // by the view.
            const Json list = core.call(CoreMethod::MitmExchanges, {{"id", info.id}});
            return list["closed"].get<bool>();
        });
        client.close();
    }

    // In an application when `inApp`, so that a row can open its page over the list.
    void show(const models::TrackerInfo& info, bool inApp = false)
    {
        // What a row would copy or open in the editor is collected in the fixture's vectors
        // instead.
        auto actions = std::make_shared<const TrackerRowActions>(TrackerRowActions{
            .container = &container,
            .write = [this](const std::string& text) { copied.push_back(text); },
            .openModuleEditor =
                [this](toolkit::BuildContext&, providers::MitmModuleEditorRequest request) {
                    opened.push_back(std::move(request));
                }});
        view = std::make_unique<toolkit::HeadlessView>(kSize);
        auto list = std::make_shared<MitmExchangesView>(
            std::make_shared<const models::TrackerInfo>(info), actions);
        // Both hosts supply the theme, but only the application can put a page over the list;
        // tests that stay on the list use the bare theme.
        toolkit::ComponentPtr host =
            inApp ? toolkit::ComponentPtr(std::make_shared<lumiq::ViewScope>(
                        kSize, true, QSizeF(),
                        std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                            .home = std::move(list), .theme = lumiq::testing::kitTheme()})))
                  : toolkit::ComponentPtr(std::make_shared<lumiq::Theme>(lumiq::testing::kitTheme(),
                                                                         std::move(list)));
        // The texts are supplied from outside the host, so pages opened by the application find
        // them too.
        view->setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::move(host)));
        settle();
    }

    // Lets the stand-in answer and the view show it.
    void settle()
    {
        // Alternates pending work with frames, since an answer drawn in one round can start a
        // request that is answered in the next. Five rounds give the view 2 seconds of its own
        // time; the container's timers are moved separately.
        for (int turn = 0; turn < 5; ++turn) {
            test_support::drainIdle();
            view->advance(400ms);
        }
    }
    // Shows the view until its texts contain text.
    QStringList textsWith(const QString& text)
    {
        QStringList texts;
        const bool shown = test_support::waitUntil([&] {
            view->advance(100ms);
            // The texts are read anew after each step, so the list returned is the one in which
            // the text was found, or the last one seen if the wait ran out.
            texts = shownTexts();
            return texts.contains(text);
        });
        // Records a failure without stopping, so a caller still gets the texts for its own checks.
        EXPECT_TRUE(shown) << text.toStdString() << " not among " << texts.join('|').toStdString();
        return texts;
    }
    QStringList shownTexts()
    {
        QStringList texts;
        for (const test_support::ShownText& shown : test_support::shownTexts(*view))
            texts << shown.text;
        return texts;
    }

    void tapText(const QString& text)
    {
        const std::optional<test_support::ShownText> shown =
            test_support::findShownText(*view, text, QRectF(QPointF(), kSize));
        // ASSERT leaves only this function. The calling test goes on without the tap and will
        // usually fail at its next wait.
        ASSERT_TRUE(shown) << text.toStdString();
        view->tap(shown->bounds.center());
    }

    static constexpr QSize kSize{480, 640};
    // Chosen once per fixture, since the configuration and the client must agree on it.
    const quint16 port = core_test::freePort();
    GatedOrigin gate;
    core_test::StandinCore core;
    CountingHandler counting{core.handler};
    QTcpSocket client;
    providers::FakeStoreFeed<providers::MitmModules> modules;
    presentation::Picker picker{{std::make_shared<NoExchangeFileDialogs>(), {}, "", {}}, *words};
    QTemporaryDir home;
    // Points support and cache folders at the temporary directory, so nothing is written to the
    // user's own. The path is copied into the callbacks, and home is declared earlier because it
    // is read here.
    settings::AppPath paths{[this] {
        settings::PlatformFolders folders;
        folders.applicationSupport = [path = home.path()] { return std::optional(path); };
        folders.applicationCache = [path = home.path()] { return std::optional(path); };
        return folders;
    }()};
    // The overrides hold plain pointers to members, so the container comes after all of them and
    // is destroyed before them. The view follows in turn, as it uses the container.
    reactive::Container container{{providers::coreHandlerProvider.overrideWithValue(&counting),
                                   providers::appPathProvider.overrideWithValue(&paths),
                                   providers::mitmFeatureProvider.overrideWithValue(true),
                                   providers::mitmModulesFeedProvider.overrideWithValue(&modules),
                                   dialogsOverride()},
                                  timers};
    std::vector<std::string> copied;
    std::vector<providers::MitmModuleEditorRequest> opened;
    std::unique_ptr<toolkit::HeadlessView> view;
};

TEST_F(MitmExchangesViewTest, ARowFollowsItsExchangeUntilTheConnectionIsDone)
{
    const models::TrackerInfo info = startFetch("/api/users?x=1");
    show(info);
    // The origin has not been let go yet, so the exchange is certain to be pending at this point.
    QStringList texts = textsWith("In progress");
    EXPECT_TRUE(texts.contains("GET /api/users?x=1")) << texts.join('|').toStdString();

    finishFetch(info);
    // The duration differs from run to run, so the expected text is built from the value the core
    // recorded.
    const Json list = core.call(CoreMethod::MitmExchanges, {{"id", info.id}});
    ASSERT_EQ(list["exchanges"].size(), 1u);
    // The view learns of the end by polling, and the poll fires only when these timers are moved.
    timers.advance(providers::kMitmCapturePoll);
    texts = textsWith(QString::fromStdString(
        ::mitm::formatMillis(list["exchanges"][0]["duration"].get<std::int64_t>())));
    EXPECT_TRUE(texts.contains("200"));
    EXPECT_FALSE(texts.contains("In progress"));

    // Closed with nothing pending: the list is final and not asked for again.
    timers.advance(providers::kMitmCapturePoll);
    settle();
    // The poll just before may still have asked for the list, so the count is taken after it has
    // settled. Three further intervals must then leave it unchanged.
    const int asked = counting.listCalls;
    for (int poll = 0; poll < 3; ++poll) {
        timers.advance(providers::kMitmCapturePoll);
        settle();
    }
    EXPECT_EQ(counting.listCalls, asked);
    // At rest: no poll waiting, no frame.
    view->advance(2s);
    EXPECT_EQ(timers.pendingCount(), 0u);
    EXPECT_TRUE(view->isIdle());
}

TEST_F(MitmExchangesViewTest, SaysWhyTheListIsEmptyAndWhatCaptureMissed)
{
    const models::TrackerInfo info = startFetch("/api/users");
    finishFetch(info);
    models::TrackerInfo early = info;
    // A start at the epoch lies before capture was switched on, so earlier requests may be
    // missing. The note appears even though the list has a row.
    early.start = models::DateTime::fromMillisecondsSinceEpoch(0);
    show(early);
    QStringList texts = textsWith("GET /api/users");
    EXPECT_TRUE(texts.contains("Requests made before capture was on, or since cleared, are not "
                               "listed."));
    view.reset();

    models::TrackerInfo unseen = early;
    // An id the core has captured nothing for, still with the early start, which leaves the note
    // as the only explanation.
    unseen.id = "never-captured";
    show(unseen);
    // Counting the texts with "listed" makes sure that the note is shown once, not both as the
    // empty message and again beside the list.
    EXPECT_EQ(textsWith("Requests made before capture was on, or since cleared, are not listed.")
                  .filter("listed")
                  .size(),
              1);
    view.reset();

    // Started after capture was on, so nothing can have been missed and the list is simply empty
    // so far.
    unseen.start = models::DateTime::now();
    show(unseen);
    textsWith("No HTTP requests yet");
    view.reset();

    // The same connection now gets another message: capture being off takes precedence over having
    // no requests.
    configure(false);
    show(unseen);
    textsWith("Capture is off");
}

TEST_F(MitmExchangesViewTest, ARowOpensItsExchangeWhosePageComesToRest)
{
    const models::TrackerInfo info = startFetch("/api/users?x=1");
    finishFetch(info);
    // Needs the application host, because tapping the row pushes a page.
    show(info, true);
    textsWith("GET /api/users?x=1");
    tapText("GET /api/users?x=1");
    QStringList texts = textsWith("Overview");
    // The row shows only method and path, so the full URL proves that the exchange's own page is
    // on view.
    EXPECT_TRUE(
        texts.contains(QString::fromLatin1("http://" + gate.server.authority() + "/api/users?x=1")))
        << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Duration"));

    tapText("Response");
    texts = textsWith("Response body");
    EXPECT_TRUE(texts.contains("Response headers")) << texts.join('|').toStdString();

    // A finished exchange is not asked for again: no poll waiting, no frame.
    settle();
    // Long enough for page transitions to end. A remaining timer or frame would mean that the page
    // keeps working for an exchange that can no longer change.
    view->advance(2s);
    EXPECT_EQ(timers.pendingCount(), 0u);
    EXPECT_TRUE(view->isIdle());
}

// The menu over a fake core: what it offers for each state, and what it fetches.
class MitmExchangeMenuTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    MitmExchangeMenuTest()
    {
        // The answer to each fetch unless a test replaces it. Its URL differs from the "u" used in
        // the facts, which shows whether a result came from the fetched exchange or from the
        // facts.
        core.answers[CoreMethod::MitmExchange] =
            Json{{"id", 4}, {"start", "2026-05-01T08:00:00.000Z"}, {"url", "https://a.test/x?y=1"}};
    }

    lumiq::PopupMenuItems menu(const MitmExchangeMenuFacts& facts,
                               const std::vector<models::MitmModule>& local = {})
    {
        // Counts when the menu calls it, not when the menu is built, so a test can tell which
        // items need the whole exchange.
        MitmExchangeFetch fetch = [this] {
            ++fetches;
            return core.mitmExchange(4);
        };
        return mitmExchangeMenuItems(*words, actions, std::move(fetch), local, facts);
    }
    // Top level only; a submenu's labels are read by passing the children of its item.
    static QStringList labelsOf(const lumiq::PopupMenuItems& items)
    {
        QStringList labels;
        for (const auto& item : items)
            labels << item->label;
        return labels;
    }
    // Chooses the item and waits for what it should lead to.
    static void choose(const lumiq::PopupMenuItemPtr& item, const std::function<bool()>& done)
    {
        // The tap may only start the work, with the result arriving through the event loop, so the
        // caller says what marks it as done.
        item->onTap();
        test_support::processUntil(done);
    }

    int fetches = 0;
    presentation::Picker picker{{std::make_shared<NoExchangeFileDialogs>(), {}, "", {}}, *words};
    reactive::Container container{{providers::coreHandlerProvider.overrideWithValue(&core)},
                                  timers};
    std::vector<std::string> copied;
    std::vector<providers::MitmModuleEditorRequest> opened;
    // Declared last because its initialiser uses the container and the picker, and its callbacks
    // write to the two vectors above.
    std::shared_ptr<MitmExchangeActions> actions = std::make_shared<MitmExchangeActions>(
        dialogs, providers::MitmExportPorts{container, picker, dialogs, {}}, QString(),
        [this](providers::MitmModuleEditorRequest request) {
            opened.push_back(std::move(request));
        },
        [this](const std::string& text) { copied.push_back(text); });
};

TEST_F(MitmExchangeMenuTest, OffersOnlyWhatTheExchangeHas)
{
    const QStringList always{"Copy link", "Copy as cURL", "Copy request"};
    struct Case {
        const char* name;
        MitmExchangeMenuFacts facts;
        QStringList middle;
        QStringList end;
    };
    // The facts are, in order: pending, response body size, status and URL. "Copy response" needs
    // a status, "Copy response body" needs a finished exchange with a size above 0, and the map
    // local rule needs a finished exchange with a status. A 204 with size 0 thus loses just the
    // body item.
    const Case cases[] = {
        {"pending with a status",
         {true, 10, 200, "u"},
         {"Copy response"},
         {"Export HAR", "Add a reject rule"}},
        {"finished without a status",
         {false, 10, 0, "u"},
         {"Copy response body"},
         {"Export HAR", "Add a reject rule"}},
        {"finished",
         {false, 10, 200, "u"},
         {"Copy response", "Copy response body"},
         {"Export HAR", "Add a reject rule", "Add a map local rule"}},
        {"finished without a body",
         {false, 0, 204, "u"},
         {"Copy response"},
         {"Export HAR", "Add a reject rule", "Add a map local rule"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the complete list, so an extra item or a changed order fails as well.
        EXPECT_EQ(labelsOf(menu(c.facts)), always + c.middle + c.end);
    }
}

TEST_F(MitmExchangeMenuTest, CopiesTheLinkWithoutFetchingAndTellsOfADroppedExchange)
{
    const auto items = menu({false, 10, 200, "https://a.test/x?y=1"});
    choose(items[0], [&] { return !copied.empty(); });
    // The link is already in the facts, so no fetch is needed and it can be copied even after the
    // exchange has been dropped.
    EXPECT_EQ(fetches, 0);
    EXPECT_EQ(copied, std::vector<std::string>{"https://a.test/x?y=1"});
    EXPECT_EQ(presenter->bannerTexts(), std::vector<std::string>{"Copied successfully"});

    // An empty answer stands for an exchange the core no longer keeps. The menu was built earlier,
    // but the fetch happens on the tap and so meets this answer.
    core.answers[CoreMethod::MitmExchange] = Json();
    // The banner from the first copy is still in the list, so the second one brings the size to 2.
    choose(items[1], [&] { return presenter->banners.size() == 2; });
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(presenter->bannerTexts().back(), "This request is no longer kept");
    EXPECT_EQ(copied.size(), 1u);
}

TEST_F(MitmExchangeMenuTest, ARejectRuleGoesToANewModuleOrAHandWrittenOne)
{
    models::MitmModule mine;
    mine.id = 1;
    mine.name = "Mine";
    models::MitmModule downloaded = mine;
    downloaded.id = 2;
    downloaded.name = "Downloaded";
    // A URL marks the module as downloaded. localMitmModules leaves it out, so only "Mine" is
    // offered as a target.
    downloaded.url = "https://modules.test/d.sgmodule";
    const auto items = menu({false, 10, 200, "u"}, localMitmModules({mine, downloaded}));
    // These facts also allow the map local rule, which comes last, so the reject item is the one
    // before it.
    const auto& reject = items[items.size() - 2];
    EXPECT_TRUE(reject->section.has_value());
    ASSERT_EQ(labelsOf(reject->children), (QStringList{"New module", "Mine"}));

    choose(reject->children[0], [&] { return !opened.empty(); });
    ASSERT_EQ(opened.size(), 1u);
    // No module in the request means that the editor starts a new one.
    EXPECT_FALSE(opened[0].module);
    EXPECT_EQ(opened[0].editText("[URL Rewrite]\n\n[MITM]\n"),
              "[URL Rewrite]\n"
              R"r(^https://a\.test/x(\?|$) reject)r"
              "\n\n[MITM]\n");
}

} // namespace
} // namespace features::connection
