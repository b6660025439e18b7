/*
 * Shows the IP report sheet over a real state container and store, with a local HTTP server in
 * place of the information services, and checks its texts, colours, reuse of stored reports and
 * copying. A test sets the answers, shows the sheet and settles the lookup. Replies arrive through
 * the real event loop, while timeouts and report ages follow the view's virtual clock, which the
 * tests advance by hand. Server handlers run on other threads, so the answers, the request counts
 * and the gate share one mutex. Closing the gate holds requests open, which lets a test look at
 * the sheet in the middle of a lookup.
 */
#include "app/features/ip_quality/ip_quality_sheet.h"

#include "app/common/network/ip_quality_lookup.h"
#include "app/database/stores/ip_qualities_dao.h"
#include "app/features/ip_quality/ip_quality_text.h"
#include "app/providers/ip_quality_provider.h"
#include "app/providers/outbound_ip_probe.h"
#include "app/providers/settings_holders.h"
#include "app/views/dashboard/cards/current_outbound.h"
#include "tests/app/views/dashboard/dashboard_settings_stage.h"
#include "tests/support/await_task.h"
#include "tests/support/database/empty_database.h"
#include "tests/support/http/local_http_server.h"

#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/hct/color_scheme.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>

namespace features::ip_quality {
namespace {

using models::IpQualitySource;
using namespace std::chrono_literals;

// From a range reserved for documentation, so it belongs to no real host.
constexpr const char* kIp = "203.0.113.9";
// Milliseconds since the epoch at which `wallClock()` starts; the virtual time that has passed is
// added to it.
constexpr std::int64_t kStart = 1'780'000'000'000;

// The IP-information services on one local server, each under its own path prefix, answering
// what the test set; a service without an answer is pointed at a listener that never replies.
// Built before the state container, so that it outlives every lookup.
class IpQualityServers {
protected:
    struct Reply {
        int status = 200;
        std::string body;
    };

    IpQualityServers()
    {
        // The digit in the path is the source's enum value, as `lookup()` writes it: a request
        // under "/s2/" is for source 2.
        services.server.Get(R"(/s(\d)/.*)",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                const auto source = IpQualitySource(std::stoi(request.matches[1]));
                                std::unique_lock lock(mutex);
                                // Counted before the wait at the gate, so a test can see that a
                                // request has arrived while it is still held.
                                ++served[source];
                                // Waiting releases the mutex, so the test can still set replies,
                                // read counts and open the gate.
                                gateChanged.wait(lock, [this] { return gateOpen; });
                                // Read after the wait, so the answer is the one set when the gate
                                // opens. The entry exists, since `lookup()` sends only sources
                                // with a reply to this server.
                                const Reply reply = replies.at(source);
                                response.status = reply.status;
                                response.set_content(reply.body, "application/json");
                            });
        services.start();
        // Failed replies count as well as good ones. This counter and `silentConnections` change
        // through Qt signals on the test's own thread, so they need no lock.
        QObject::connect(&client, &QNetworkAccessManager::finished, [this] { ++finished; });
        silent.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&silent, &QTcpServer::newConnection, [this] {
            // Takes each connection and neither reads nor answers. The socket stays open as a
            // child of the listener, so the client sees silence and not a refusal.
            while (silent.nextPendingConnection())
                ++silentConnections;
        });
    }
    // Lets go any handler still waiting at a closed gate, before the condition variable it waits
    // on is destroyed.
    ~IpQualityServers() { setGate(true); }

    // Every service fails but the one given.
    void answerOnly(IpQualitySource source, std::string body)
    {
        // Gives all six sources an entry first, so that none is pointed at the silent listener and
        // no lookup has to wait for a timeout.
        for (int index = 0; index < 6; ++index)
            reply(IpQualitySource(index), 500, "");
        reply(source, 200, std::move(body));
    }
    void reply(IpQualitySource source, int status, std::string body)
    {
        std::lock_guard lock(mutex);
        replies[source] = {status, std::move(body)};
    }
    void setGate(bool open)
    {
        {
            // The inner block releases the mutex before the notification, so a woken handler can
            // take it at once.
            std::lock_guard lock(mutex);
            gateOpen = open;
        }
        gateChanged.notify_all();
    }
    int servedBy(IpQualitySource source)
    {
        std::lock_guard lock(mutex);
        // A source that was never asked gets a fresh entry of 0.
        return served[source];
    }

    QCoro::Task<models::IpQuality> lookup(std::string ip, reactive::CancelToken cancel,
                                          reactive::TimerService& timers)
    {
        network::IpQualityLookupOptions options;
        // Timeouts run on the timers passed in, here the view's, so they pass only when a test
        // advances the clock.
        options.timers = &timers;
        // Worked out anew for each lookup, so it is the replies set by the time the lookup starts
        // that decide which sources go to the server and which to the silent listener.
        for (int index = 0; index < 6; ++index) {
            const auto source = IpQualitySource(index);
            std::lock_guard lock(mutex);
            options.endpoints.origins[source] =
                replies.contains(source)
                    ? QString::fromStdString(services.url("/s" + std::to_string(index)))
                    : QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
        }
        return network::lookupIpQuality(client, std::move(ip), std::move(cancel), options);
    }

    network_test::LocalHttpServer services;
    QTcpServer silent;
    int silentConnections = 0;
    int finished = 0;
    std::mutex mutex;
    std::condition_variable gateChanged;
    bool gateOpen = true;
    std::map<IpQualitySource, Reply> replies;
    std::map<IpQualitySource, int> served;
    QNetworkAccessManager client;
    std::unique_ptr<database::Executor> database = providers_test::emptyDatabase();
};

// The sheet over the real state container and settings file, its reports stored in SQLite and
// looked up from the local services on the view's virtual clock.
class IpQualitySheetTest : protected IpQualityServers,
                           public dashboard_test::DashboardSettingsStage {
protected:
    IpQualitySheetTest()
        : DashboardSettingsStage(
              models::Config{},
              {providers::ipQualityServicesProvider.overrideWithValue(servicesOf(this))})
    {}

    // Runs before the settings stage and `table` are constructed, because its result is an
    // argument to that base class. The lambdas therefore just hold `self` and reach the view and
    // its clock when they are called.
    static std::shared_ptr<const providers::IpQualityServices> servicesOf(IpQualitySheetTest* self)
    {
        // Copies the real services and replaces only the lookup and the clock, so storing and
        // reading reports goes through the real code.
        auto services = std::make_shared<providers::IpQualityServices>(
            *providers::ipQualityServicesOn(self->table, {}));
        services->lookup = [self](std::string ip, reactive::CancelToken cancel) {
            return self->lookup(std::move(ip), std::move(cancel), self->view.timers());
        };
        services->now = [self] { return self->wallClock(); };
        return services;
    }
    models::DateTime wallClock()
    {
        // After view.advance(71h) this is 255,600,000 ms past the start. Reports are stamped and
        // aged by the same clock as the timers.
        return models::DateTime::fromMillisecondsSinceEpoch(kStart + view.timers().now().count());
    }

    void showSheet(std::string ip = kIp)
    {
        show(std::make_shared<IpQualitySheet>(container, std::move(ip)),
             views::dashboard::DashboardDensity::Mobile, {400, 400});
    }
    // Until the address's lookup has ended, the views rebuilt.
    void settleLookup(std::string ip = kIp)
    {
        // Processing events does not advance the virtual clock, so however long the replies take,
        // waiting here cannot cause a timeout.
        test_support::processUntil(
            [&] { return !container.read(providers::ipQualityProvider(ip)).isLoading(); });
        view.advance(100ms);
    }
    // If several paragraphs carry the text, the last one visited wins. The pointer leads into the
    // live render tree, so use it before the view is rebuilt.
    [[nodiscard]] const toolkit::TextSpan* spanOf(const QString& text)
    {
        const toolkit::TextSpan* found = nullptr;
        std::function<void(toolkit::RenderObject&)> walk = [&](toolkit::RenderObject& at) {
            if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
                paragraph && paragraph->text().toPlainText() == text)
                found = &paragraph->text();
            at.visitChildren(walk);
        };
        walk(view.root().renderView());
        return found;
    }
    // Empty both when the text is missing and when its style sets no colour. Two missing texts
    // would compare equal, so check `shows()` as well.
    [[nodiscard]] std::optional<toolkit::Color> colourOf(const QString& text)
    {
        const toolkit::TextSpan* span = spanOf(text);
        return span ? span->style.color : std::nullopt;
    }
    [[nodiscard]] const lumiq::AppBarActionButton* checkAgain()
    {
        toolkit::Element* found = find<lumiq::AppBarActionButton>();
        return found ? static_cast<const lumiq::AppBarActionButton*>(&found->component()) : nullptr;
    }
    void pressCheckAgain()
    {
        toolkit::Element* found = find<lumiq::AppBarActionButton>();
        ASSERT_NE(found, nullptr);
        view.tap(boundsOf(*found).center());
        // Runs one frame, so the press takes effect before the caller looks again.
        view.advance(16ms);
    }
    [[nodiscard]] toolkit::Color success() const
    {
        return toolkit::Color(lumiq::testing::kitTheme()->colorScheme().success());
    }

    // Its clock is the virtual one, so a stored report ages as the test advances the view.
    // `database` lives in the first base class and so is constructed earlier and destroyed later
    // than this.
    database::IpQualitiesDao table{*database, [this] { return wallClock(); }};
};

TEST_F(IpQualitySheetTest, AReportReadsItsLevelTypeFlagsAndNetwork)
{
    answerOnly(IpQualitySource::IpData,
               R"({"company":{"type":"isp","name":"Home ISP"},"asn":{"asn":"AS13335"},
                   "privacy":{"is_vpn":true}})");
    showSheet();
    // Checked before the lookup is settled: the notice does not depend on a report.
    EXPECT_TRUE(shows("Relies on a third-party API; for reference only"));
    settleLookup();

    EXPECT_TRUE(shows("Good"));
    EXPECT_EQ(colourOf("Good"), success()) << "good reads in the success colour";
    EXPECT_EQ(colourOf(kIp), success()) << "so does the address";
    EXPECT_TRUE(shows("Residential"));
    EXPECT_TRUE(shows("VPN"));
    // "None" stands in for an empty flag list, so it must not appear next to a flag.
    EXPECT_FALSE(shows("None"));
    EXPECT_TRUE(shows("Home ISP"));
    EXPECT_TRUE(shows("AS13335"));
    EXPECT_TRUE(shows("ipdata.co")) << "the service that answered";
    EXPECT_FALSE(shows("Sources"));
}

TEST_F(IpQualitySheetTest, HostingWithoutFlagsOrOwnerReadsNormalDataCenterNoneAndDashes)
{
    // The company has no type, so the hosting flag alone has to make this a data center.
    answerOnly(IpQualitySource::IpData, R"({"company":{},"privacy":{"is_hosting":true}})");
    showSheet();
    settleLookup();

    EXPECT_TRUE(shows("Normal"));
    EXPECT_EQ(colourOf("Normal"), colourOf("Data center")) << "normal keeps the plain colour";
    EXPECT_TRUE(shows("Data center"));
    EXPECT_TRUE(shows("None"));
    const std::vector<QString> shown = texts();
    EXPECT_EQ(std::ranges::count(shown, QStringLiteral("—")), 2) << "organization and ASN";
}

TEST_F(IpQualitySheetTest, ATorExitReadsRiskyInTheErrorColour)
{
    // The VPN flag is there in the first report test too, which still reads good; the Tor flag is
    // what makes this one risky.
    answerOnly(IpQualitySource::IpData,
               R"({"company":{"type":"isp"},"privacy":{"is_tor":true,"is_vpn":true}})");
    showSheet();
    settleLookup();

    EXPECT_TRUE(shows("Risky"));
    EXPECT_EQ(colourOf("Risky"), toolkit::Color(lumiq::testing::kitTheme()->colorScheme().error));
    // Both searches need this one vector, since iterators into the results of two calls could not
    // be compared.
    const std::vector<QString> shown = texts();
    EXPECT_LT(std::ranges::find(shown, QStringLiteral("Tor")),
              std::ranges::find(shown, QStringLiteral("VPN")))
        << "flags in the order Tor, abuse history, VPN, proxy";
}

TEST_F(IpQualitySheetTest, AFailedLookupListsEachServiceWithItsReason)
{
    // The last service asked stays silent.
    for (const IpQualitySource source : {IpQualitySource::IpApi, IpQualitySource::IpQualityScore,
                                         IpQualitySource::IpData, IpQualitySource::IpRegistry})
        reply(source, 500, "");
    // Status 429 has a reason of its own, apart from the plain failures with 500.
    reply(IpQualitySource::ProxyCheck, 429, "");
    showSheet();
    EXPECT_TRUE(shows("Level")) << "skeleton rows while the first lookup runs";
    EXPECT_TRUE(shows("Organization"));
    // The clock moves on only once every answering service has been read, so that none of them
    // counts as timed out.
    test_support::processUntil([&] { return finished == 5 && silentConnections == 1; });
    // Only the silent service is still open, so this advance times out that one alone. The six
    // reasons come out as four failed checks, one rate limit and one timeout.
    view.advance(8s);
    settleLookup();

    EXPECT_TRUE(shows("Couldn't determine the IP type"));
    EXPECT_FALSE(shows("Network")) << "a failure hides the network section";
    EXPECT_FALSE(shows("Level"));
    EXPECT_TRUE(shows("Sources"));
    EXPECT_TRUE(shows("Rate limited"));
    EXPECT_TRUE(shows("Timeout"));
    EXPECT_TRUE(shows("ipquery.io")) << "rate limited";
    EXPECT_TRUE(shows("proxycheck.io")) << "silent";
    EXPECT_EQ(std::ranges::count(texts(), QStringLiteral("Check failed")), 4);
}

TEST_F(IpQualitySheetTest, CheckAgainOverAFreshStoredReportLooksUpWhileTheOldReportStays)
{
    models::IpQuality stored;
    stored.ip = kIp;
    stored.source = IpQualitySource::IpApi;
    stored.type = models::IpType::Business;
    // Waits for the write to finish, so the sheet finds the report when it opens.
    test_support::resultOf(table.save(stored, wallClock(), 72h));
    answerOnly(IpQualitySource::IpData, R"({"company":{"type":"hosting"}})");
    showSheet();
    settleLookup();
    EXPECT_TRUE(shows("Business")) << "the stored report";
    // The stored report is younger than 72 hours, so opening the sheet sends no request.
    EXPECT_EQ(servedBy(IpQualitySource::IpData), 0);
    ASSERT_NE(checkAgain(), nullptr);
    EXPECT_FALSE(checkAgain()->data().isLoading);

    // Closed before the press, so the request is held and the busy state lasts until the test has
    // looked at it.
    setGate(false);
    pressCheckAgain();
    // The count rises before the handler waits at the gate, so this returns with the request still
    // open.
    test_support::processUntil([&] { return servedBy(IpQualitySource::IpApi) == 1; });
    view.advance(16ms);
    EXPECT_TRUE(checkAgain()->data().isLoading) << "busy while the lookup runs";
    EXPECT_TRUE(shows("Business")) << "the old report stays meanwhile";

    setGate(true);
    settleLookup();
    EXPECT_FALSE(checkAgain()->data().isLoading);
    // The other services answer 500, so this type can come only from the one that answers
    // "hosting".
    EXPECT_TRUE(shows("Data center"));
    const std::optional<database::IpQualityRecord> kept =
        test_support::resultOf(table.lookup(kIp, 72h));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->quality.type, models::IpType::Hosting) << "the new report is stored";
}

TEST_F(IpQualitySheetTest, OpeningTwiceWithinThreeDaysAsksOnce)
{
    answerOnly(IpQualitySource::IpData, R"({"company":{"type":"isp"}})");
    showSheet();
    settleLookup();
    ASSERT_EQ(servedBy(IpQualitySource::IpData), 1);
    // Puts an empty box in place of the sheet, so that the next `showSheet()` opens a new one.
    show(toolkit::ConstrainedBox::sized(0, 0));
    // One hour short of the 72 hours for which a stored report counts as fresh.
    view.advance(71h);

    showSheet();
    settleLookup();
    EXPECT_TRUE(shows("Residential"));
    EXPECT_EQ(servedBy(IpQualitySource::IpData), 1);
}

TEST_F(IpQualitySheetTest, HiddenAddressesReadInMonospaceAndStillCopyTheRealOne)
{
    answerOnly(IpQualitySource::IpData, R"({"company":{"type":"isp"}})");
    container.notifier(providers::appSettingProvider)->update([](models::AppSettingProps props) {
        props.hideIp = true;
        return props;
    });
    showSheet();
    settleLookup();

    EXPECT_FALSE(shows(kIp));
    const toolkit::TextSpan* hidden = spanOf(IpQualityText::kHiddenText);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->style.fontFamily, QString::fromLatin1(IpQualityText::kHiddenFontFamily));
    // Taps the label of the row and not the masked text, so the whole row has to react.
    tapAt(boundsOfText("IP address")->center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kIp);
}

TEST_F(IpQualitySheetTest, TheExitRowOpensTheSheetOfTheRealAddressWhileMasked)
{
    answerOnly(IpQualitySource::IpData, R"({"company":{"type":"isp"}})");
    container.notifier(providers::appSettingProvider)->update([](models::AppSettingProps props) {
        props.hideIp = true;
        return props;
    });
    // Sets the probe's result by hand, so the card has an address to show without probing the
    // network.
    providers::RoutedProbeState<std::string, models::IpInfo> probed;
    probed.entries[""].phase = models::ProbePhase::Fresh;
    probed.entries[""].value = models::IpInfo{kIp, "jp"};
    container.notifier(providers::outboundIpProbeProvider)->setState(probed);
    show(std::make_shared<views::dashboard::CurrentOutboundCard>(container),
         views::dashboard::DashboardDensity::Mobile, {400, 220});
    settleLookup();
    // Makes sure that the sheet is not open yet, so that finding this title later proves that the
    // tap opened it.
    ASSERT_FALSE(shows("Outbound IP"));

    tapAt(boundsOfText(IpQualityText::kHiddenText)->center());
    // Gives the sheet time to finish opening; its rows are tapped by position next.
    view.advance(1s);
    EXPECT_TRUE(shows("Outbound IP"));
    tapAt(boundsOfText("IP address")->center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kIp);
}

} // namespace
} // namespace features::ip_quality
