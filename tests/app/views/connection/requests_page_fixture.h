#pragma once

#include "app/views/connection/requests_view.h"

#include "app/core/core_event_listener.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/app_path.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/scaffold/scaffold.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/providers/recording_presenter.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/view_scope.h"

#include "toolkit/widgets/element.h"

#include "reactive/microtask_queue.h"

#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace connection_test {

using namespace std::chrono_literals;

// The stand-in's handler, counting the calls of each method.
class CountingHandler final : public core::CoreHandlerInterface {
public:
    explicit CountingHandler(core::CoreHandlerInterface& inner) : m_inner(inner) {}

    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        ++calls[method];
        return m_inner.invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_inner.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_inner.restart(); }

    std::map<core::CoreMethod, int> calls;

private:
    core::CoreHandlerInterface& m_inner;
};

// A request as the core reports it: host "host<index>.example", port 443, the given rule.
[[nodiscard]] inline std::shared_ptr<const models::TrackerInfo>
requestRecord(int index, const std::string& rule = "Match")
{
    models::TrackerInfo info;
    info.id = "r" + std::to_string(index);
    info.metadata.network = "tcp";
    info.metadata.host = "host" + std::to_string(index) + ".example";
    info.metadata.destinationIP = "1.2.3." + std::to_string(index % 250);
    info.metadata.destinationPort = "443";
    info.rule = rule;
    info.chains = {"DIRECT"};
    info.start = models::DateTime::now();
    return std::make_shared<const models::TrackerInfo>(std::move(info));
}

// The requests page in the application's kit, on the real state container with the stand-in
// core behind a counting handler, on the view's virtual clock.
class RequestsPage : public ::testing::Test {
protected:
    // The stand-in holds `syntheticConnections` open connections from its start, and runs with
    // the further switches ("NAME=value"); `extra` holds what the program installs beside the
    // state, as the pages a card opens.
    explicit RequestsPage(int syntheticConnections = 3, QStringList switches = {},
                          std::vector<reactive::Override> extra = {})
        : standin{QStringList{QStringLiteral("OMBREL_STANDIN_SYNTHETIC_CONNECTIONS=") +
                              QString::number(syntheticConnections)} +
                  switches},
          extraOverrides(std::move(extra))
    {}

    void TearDown() override
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
    }

    void connect()
    {
        container.notifier(providers::coreStatusProvider)->setState(models::CoreStatus::Connected);
    }
    // The live feed with the core connected, once its first rows have settled.
    void showRunning()
    {
        connect();
        show();
        waitFor([&] { return findStarting("video.example.com:443").has_value(); });
        step(600ms);
    }
    void show(std::optional<models::RequestFeed> feed = std::nullopt, bool active = true)
    {
        showPage(std::make_shared<views::connection::RequestsView>(container, feed), active);
    }
    void showPage(toolkit::ComponentPtr page, bool active = true)
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.size = size;
        view.setMediaFacts(facts);
        // A key of each page's own: a navigator under a reused key would carry its old routes
        // into the next page.
        navigatorKey = std::make_unique<toolkit::GlobalKey>();
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                size, size.width() <= 600, QSizeF(),
                std::make_shared<lumiq::PageActivityScope>(
                    active, std::make_shared<lumiq::LumiqApp>(
                                lumiq::LumiqAppOptions{.navigatorKey = *navigatorKey,
                                                       .home = std::move(page),
                                                       .theme = lumiq::testing::kitTheme()})))));
        view.advance(500ms);
    }
    // Lets the core answer and the worker rank, a frame of virtual time at a time.
    void waitFor(const std::function<bool()>& condition)
    {
        test_support::processUntil([&] {
            reactive::MicrotaskQueue::main().drain();
            view.advance(16ms);
            return condition();
        });
    }
    // Moves the clock a frame at a time, running what the frames hand on.
    void step(std::chrono::milliseconds duration)
    {
        for (auto passed = 0ms; passed < duration; passed += 16ms) {
            reactive::MicrotaskQueue::main().drain();
            view.advance(16ms);
        }
        reactive::MicrotaskQueue::main().drain();
    }
    [[nodiscard]] std::optional<test_support::ShownText> find(const QString& text)
    {
        return test_support::findShownText(view, text, QRectF(QPointF(), size));
    }
    [[nodiscard]] bool shows(const QString& text) { return find(text).has_value(); }
    // The texts laid out inside `area`, in paint order.
    [[nodiscard]] QStringList textsIn(const QRectF& area)
    {
        return test_support::shownTextsIn(view, area);
    }
    // Where the keyword strip lies, under the bar.
    [[nodiscard]] QRectF stripArea() const { return QRectF(0, 64, size.width(), 60); }
    [[nodiscard]] QStringList stripTexts() { return textsIn(stripArea()); }
    // The bar's More button, right of every other action.
    void openMoreMenu()
    {
        view.tap({size.width() - 42, 36});
        step(600ms);
    }
    [[nodiscard]] std::optional<std::string> storedGrouping()
    {
        const auto& groupings = container.read(providers::appSettingProvider).recordGroupings;
        if (const std::string* grouping = groupings.find("requests"))
            return *grouping;
        return std::nullopt;
    }
    // The last-painted text that begins with `prefix`.
    [[nodiscard]] std::optional<test_support::ShownText> findStarting(const QString& prefix)
    {
        std::optional<test_support::ShownText> found;
        for (test_support::ShownText& text : test_support::shownTexts(view))
            if (text.text.startsWith(prefix))
                found = std::move(text);
        return found;
    }
    // Taps the last-painted text that reads `text`, and lets the tap's effects run.
    void tapText(const QString& text, std::optional<QRectF> area = std::nullopt)
    {
        const std::optional<test_support::ShownText> found =
            test_support::findShownText(view, text, area.value_or(QRectF(QPointF(), size)));
        ASSERT_TRUE(found) << text.toStdString() << " is not shown";
        view.tap(found->bounds.center());
        step(600ms);
    }
    // The context menu of whatever lies under the text, opened with the secondary button.
    void openMenuAt(const QString& text)
    {
        const std::optional<test_support::ShownText> found = findStarting(text);
        ASSERT_TRUE(found) << text.toStdString() << " is not shown";
        view.pointerDown(found->bounds.center(), toolkit::PointerDeviceKind::Mouse, 0,
                         Qt::RightButton);
        view.pointerUp(found->bounds.center(), toolkit::PointerDeviceKind::Mouse, 0,
                       Qt::RightButton);
        view.advance(400ms);
    }
    // The options of the first page frame under the root navigator.
    [[nodiscard]] const ui::ScaffoldOptions& pageFrame()
    {
        const ui::ScaffoldOptions* options = nullptr;
        std::function<void(toolkit::Element&)> visit = [&](toolkit::Element& element) {
            if (options || !element.componentPtr())
                return;
            if (const auto* shown = dynamic_cast<const ui::Scaffold*>(&element.component()))
                options = &shown->options();
            element.visitChildren(visit);
        };
        visit(*dynamic_cast<toolkit::Element*>(navigatorKey->currentContext()));
        EXPECT_TRUE(options) << "no page frame is shown";
        return *options;
    }
    [[nodiscard]] int calls(core::CoreMethod method) { return counting.calls[method]; }
    [[nodiscard]] int listCalls() { return calls(core::CoreMethod::ConnectionList); }
    [[nodiscard]] toolkit::NavigatorState& navigator()
    {
        return *navigatorKey->currentState<toolkit::NavigatorState>();
    }
    // The core's log lines and DNS queries reach their holders as the core manager puts them
    // there, and its mixed port serves; answers the port.
    quint16 serveThroughCore()
    {
        class HolderFeed final : public core::CoreEventListener {
        public:
            explicit HolderFeed(reactive::Container& container) : m_container(container) {}
            void onLog(const models::Log& log) override
            {
                m_container.notifier(providers::logsProvider)->add(log);
            }
            void onDns(const models::DnsQuery& query) override
            {
                m_container.notifier(providers::dnsQueriesProvider)->add(query);
            }

        private:
            reactive::Container& m_container;
        };
        coreRecords = std::make_shared<HolderFeed>(container);
        standin.events.addListener(coreRecords);
        return standin.serveMixedPort();
    }
    // A client tunnelled through the core's mixed port to `target` ("host:port"), once the
    // core said it is through.
    [[nodiscard]] std::unique_ptr<QTcpSocket> tunnel(quint16 mixedPort, const QByteArray& target)
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, mixedPort);
        EXPECT_TRUE(socket->waitForConnected(5000));
        socket->write("CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n");
        QByteArray reply;
        while (!reply.contains("\r\n\r\n") && socket->waitForReadyRead(5000))
            reply += socket->readAll();
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 200")) << reply.toStdString();
        return socket;
    }
    void addRequests(int from, int to)
    {
        auto requests = container.notifier(providers::requestsProvider);
        for (int index = from; index <= to; ++index)
            requests->add(requestRecord(index));
    }

    QSizeF size{1280, 720};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    core_test::StandinCore standin;
    CountingHandler counting{standin.handler};
    std::shared_ptr<core::CoreEventListener> coreRecords;
    presentation::Dialogs dialogs{*words};
    std::shared_ptr<providers_test::RecordingPresenter> presenter =
        std::make_shared<providers_test::RecordingPresenter>();
    toolkit::HeadlessView view{size};
    std::unique_ptr<toolkit::GlobalKey> navigatorKey;
    // The data, temporary and downloads folders.
    QTemporaryDir dir;
    settings::AppPath paths{settings::PlatformFolders{[this] { return dir.path(); },
                                                      [this] { return dir.path(); },
                                                      [this] { return dir.path(); }}};
    std::vector<reactive::Override> extraOverrides;
    reactive::Container container{
        [this] {
            dialogs.setPresenter(presenter);
            auto overrides =
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
            overrides.push_back(providers::coreHandlerProvider.overrideWithValue(&counting));
            overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
            overrides.push_back(providers::appPathProvider.overrideWithValue(&paths));
            for (reactive::Override& extra : extraOverrides)
                overrides.push_back(std::move(extra));
            return overrides;
        }(),
        view.timers()};
};

} // namespace connection_test
