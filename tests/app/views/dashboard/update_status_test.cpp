#include "app/views/dashboard/cards/update_status_button.h"
#include "app/views/dashboard/cards/update_status_slot.h"

#include "app/common/network/release_updater.h"
#include "app/providers/actions/common_action.h"
#include "app/providers/actions/exit_port.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/screen_actions.h"
#include "app/ui/localizations_scope.h"
#include "app/views/dashboard/cards/dashboard_icon_button.h"
#include "app/views/dashboard/cards/update_status_card.h"
#include "app/views/dashboard/dashboard_density.h"
#include "tests/support/app/action_world.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/providers/action_test_services.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/indicators/linear_progress.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace views::dashboard::update_status_test {
namespace {

using namespace std::chrono_literals;
using test_support::processUntil;

constexpr std::int64_t kMiB = 1024 * 1024;
constexpr const char* kInstaller = "Ombrel-2.0.1-linux-amd64-setup.bin";

class NoExit final : public providers::ExitPort {
public:
    QCoro::Task<void> requestExit(providers::SaveSettings) override { co_return; }
};

void visitElements(toolkit::Element& element, const std::function<void(toolkit::Element&)>& visit)
{
    element.visitChildren([&visit](toolkit::Element& child) {
        visit(child);
        visitElements(child, visit);
    });
}

// Sends the first bytes of a body, then nothing more while the client listens: a download
// caught part-way, for as long as the test looks at it. The client reports progress at most
// every 150 ms, so the last byte waits longer than that: the last report then counts every byte.
class HeldBody {
public:
    void holdAfter(std::int64_t bytes) { m_held = bytes; }

    bool write(std::size_t offset, httplib::DataSink& sink) const
    {
        const std::int64_t held = m_held;
        if (std::int64_t(offset) >= held) {
            std::this_thread::sleep_for(5ms);
            return sink.is_writable();
        }
        if (std::int64_t(offset) == held - 1)
            std::this_thread::sleep_for(kPastProgressChoke);
        const std::string chunk(
            std::size_t(std::clamp<std::int64_t>(held - 1 - offset, 1, 64 * 1024)), 'i');
        return sink.write(chunk.data(), chunk.size());
    }

private:
    static constexpr std::chrono::milliseconds kPastProgressChoke{250};
    std::atomic<std::int64_t> m_held = 3 * kMiB;
};

// The update's card and button over the real download state, fed by the common action's
// download from a local release server.
class UpdateStatusTest : public ::testing::Test,
                         protected providers_test::ActionTestServices,
                         protected test_support::ActionWorld {
protected:
    UpdateStatusTest() : ActionWorld(*this, core)
    {
        global.setContainer(container);
        container.notifier(providers::screenActionsProvider)->setState({.common = &action});
    }
    ~UpdateStatusTest() override
    {
        action.cancelUpdateDownload();
        if (downloading)
            processUntil([&] { return downloading->done; });
    }
    // The world's stores still read what the cards asked for; they come back while the world
    // stands.
    void TearDown() override
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
        finishWork([] { return 0; });
    }

    // Routes for every test, answered by what the test chose before it starts a download.
    bool serve()
    {
        server.server.Get("/me/app/releases/download/v2.0.1/SHA256SUMS",
                          [this](const httplib::Request&, httplib::Response& response) {
                              response.set_content(sums, "text/plain");
                          });
        server.server.Get(
            std::string("/me/app/releases/download/v2.0.1/") + kInstaller,
            [this](const httplib::Request&, httplib::Response& response) {
                if (!heldTotal) {
                    response.set_content(installer.toStdString(), "application/x-bin");
                    return;
                }
                auto write = [this](std::size_t offset, httplib::DataSink& sink) {
                    return held.write(offset, sink);
                };
                if (*heldTotal > 0)
                    response.set_content_provider(
                        std::size_t(*heldTotal), "application/x-bin",
                        [write](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                            return write(offset, sink);
                        });
                else
                    response.set_chunked_content_provider("application/x-bin", write);
            });
        server.start();
        return true;
    }
    // The installer, whole, with the checksum that makes it ready.
    void serveWhole()
    {
        heldTotal.reset();
        sums =
            QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex().toStdString() +
            "  " + kInstaller + "\n";
    }
    // A body of `total` bytes (0: of unknown length) caught after its first bytes.
    void serveHeld(std::int64_t total) { heldTotal = total; }
    void startDownload()
    {
        downloading = test_support::start(action.downloadUpdate("v2.0.1", kInstaller));
    }
    void waitForReceived(std::int64_t received)
    {
        processUntil([&] {
            const models::UpdateDownload state = downloadState();
            const auto* now = std::get_if<models::UpdateDownloading>(&state);
            return now && now->received >= received;
        });
        view.advance(16ms);
    }
    void waitForReady()
    {
        processUntil([&] { return std::holds_alternative<models::UpdateReady>(downloadState()); });
        view.advance(16ms);
    }
    [[nodiscard]] models::UpdateDownload downloadState()
    {
        return container.read(providers::updateDownloadStateProvider);
    }

    // The wide page's button over the narrow list's slot.
    void show(bool animations = true)
    {
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.disableAnimations = !animations;
        view.setMediaFacts(facts);
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                .home = std::make_shared<DashboardDensityScope>(
                    DashboardDensity::Mobile, 1.0,
                    std::make_shared<toolkit::Align>(
                        toolkit::ConstrainedBox::sized(
                            360, std::nullopt,
                            toolkit::Flex::column(
                                {std::make_shared<toolkit::Align>(
                                     toolkit::ConstrainedBox::sized(
                                         std::nullopt, 48,
                                         std::make_shared<UpdateStatusButton>(container)),
                                     toolkit::Alignment::centerRight),
                                 std::make_shared<UpdateStatusSlot>(container, 12)},
                                column)),
                        toolkit::Alignment::topLeft, std::nullopt, std::nullopt, key.key())),
                .theme = lumiq::testing::kitTheme()})));
        view.advance(400ms);
    }
    toolkit::Element& element() { return *dynamic_cast<toolkit::Element*>(key.currentContext()); }
    template <typename T>
    toolkit::Element* find()
    {
        toolkit::Element* found = nullptr;
        visitElements(element(), [&](toolkit::Element& child) {
            if (!found && dynamic_cast<const T*>(&child.component()))
                found = &child;
        });
        return found;
    }
    std::vector<QString> texts()
    {
        std::vector<QString> shown;
        visitElements(element(), [&shown](toolkit::Element& child) {
            if (const auto* text = dynamic_cast<const toolkit::Text*>(&child.component()))
                shown.push_back(text->span().toPlainText());
        });
        return shown;
    }
    bool shows(const QString& text) { return std::ranges::count(texts(), text) > 0; }
    static QRectF boundsOf(toolkit::Element& shown)
    {
        auto* box = dynamic_cast<toolkit::RenderBox*>(shown.findRenderObject());
        return box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
    }
    void tapOn(toolkit::Element* shown)
    {
        ASSERT_NE(shown, nullptr);
        view.tap(boundsOf(*shown).center());
        view.advance(50ms);
        QCoreApplication::processEvents();
    }
    // The slot's height as laid out now.
    double slotHeight() { return boundsOf(*find<UpdateStatusSlot>()).height(); }
    std::optional<double> barValue()
    {
        const auto* bar = dynamic_cast<const lumiq::LinearProgressIndicator*>(
            &find<lumiq::LinearProgressIndicator>()->component());
        return bar->options().value;
    }
    [[nodiscard]] QString updateFolder() const { return downloads.filePath("update"); }

    QTemporaryDir downloads;
    HeldBody held;
    // Set before a download starts, read by the server's thread after.
    std::optional<std::int64_t> heldTotal = 10 * kMiB;
    QByteArray installer = QByteArray(200'000, 'i');
    // Held bodies are never whole, so their checksum is never read.
    std::string sums = std::string(64, '0') + "  " + kInstaller + "\n";
    network_test::LocalHttpServer server;
    bool serving = serve();
    NoExit exit;
    ::network::ReleaseUpdater releases{{QUrl(QString::fromStdString(server.url(""))),
                                        QUrl(QString::fromStdString(server.url(""))), "me/app"},
                                       "2.0.0",
                                       nullptr};
    std::vector<std::string> installersStarted;
    providers::CommonAction action{
        container, global,
        providers::CommonActionPorts{running, exit, releases, updateFolder(),
                                     [this](const std::string& path) {
                                         installersStarted.push_back(path);
                                         return std::optional<bool>(true);
                                     },
                                     [](const QUrl&) { return true; }}};
    std::shared_ptr<test_support::Pending<void>> downloading;
    toolkit::HeadlessView view{{400, 400}};
    toolkit::GlobalKey key;
};

TEST_F(UpdateStatusTest, AKnownSizeShowsItsShareOnTheButtonAndBothSizesOnTheCard)
{
    serveHeld(10 * kMiB);
    startDownload();
    waitForReceived(3 * kMiB);
    ASSERT_EQ(std::get<models::UpdateDownloading>(downloadState()).received, 3'145'728);
    show();

    EXPECT_TRUE(shows("30%"));
    EXPECT_TRUE(shows("3MB / 10MB"));
    EXPECT_TRUE(shows("Downloading update"));
    EXPECT_TRUE(shows("v2.0.1"));
    EXPECT_EQ(barValue(), 0.3);
}

TEST_F(UpdateStatusTest, AnUnknownSizeShowsAnIndeterminateBarAndTheReceivedSize)
{
    held.holdAfter(kMiB + kMiB / 2);
    serveHeld(0);
    startDownload();
    waitForReceived(kMiB + kMiB / 2);
    show();

    EXPECT_EQ(barValue(), std::nullopt);
    EXPECT_EQ(std::ranges::count(texts(), QString("1.5MB")), 2) << "the button and the card";
    for (const QString& text : texts())
        EXPECT_FALSE(text.contains(" / ")) << text.toStdString();
}

TEST_F(UpdateStatusTest, ADownloadStartingWhileTheCardShrinksKeepsIt)
{
    auto state = container.notifier(providers::updateDownloadStateProvider);
    show();
    EXPECT_EQ(find<UpdateStatusCard>(), nullptr);
    EXPECT_EQ(slotHeight(), 0);

    state->setState(models::UpdateDownloading{"v2.0.1", kMiB, 10 * kMiB});
    view.advance(UpdateStatusSlot::kMotion);
    const double full = slotHeight();
    EXPECT_GT(full, 12);

    state->setState(std::monostate{});
    view.advance(UpdateStatusSlot::kMotion / 2);
    EXPECT_LT(slotHeight(), full);
    EXPECT_NE(find<UpdateStatusCard>(), nullptr) << "the card stays while it shrinks";
    state->setState(models::UpdateDownloading{"v2.0.2", 0, 0});
    view.advance(UpdateStatusSlot::kMotion);
    EXPECT_NEAR(slotHeight(), full, 1) << "the unknown size's caption is a little shorter";
    EXPECT_TRUE(shows("v2.0.2"));

    state->setState(std::monostate{});
    view.advance(UpdateStatusSlot::kMotion + 16ms);
    EXPECT_EQ(find<UpdateStatusCard>(), nullptr);
    EXPECT_EQ(slotHeight(), 0);
    view.advance(100ms);
    EXPECT_TRUE(view.isIdle()) << "nothing ticks once the card is gone";
}

TEST_F(UpdateStatusTest, WithAnimationsDisabledTheCardComesAndGoesAtOnce)
{
    auto state = container.notifier(providers::updateDownloadStateProvider);
    show(false);
    state->setState(models::UpdateReady{"v2.0.1", "/tmp/none"});
    view.advance(16ms);
    const double full = slotHeight();
    EXPECT_GT(full, 12);
    EXPECT_TRUE(shows("Update ready"));
    state->setState(std::monostate{});
    view.advance(16ms);
    EXPECT_EQ(find<UpdateStatusCard>(), nullptr);
    EXPECT_EQ(slotHeight(), 0);
}

TEST_F(UpdateStatusTest, DismissingTheReadyCardClearsTheStateAndDeletesTheFiles)
{
    serveWhole();
    startDownload();
    waitForReady();
    ASSERT_FALSE(QDir(updateFolder()).isEmpty());
    show();
    ASSERT_TRUE(shows("Update ready"));

    tapOn(find<DashboardIconButton>());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(downloadState()));
    EXPECT_TRUE(QDir(updateFolder()).isEmpty());
    EXPECT_TRUE(presenter->alerts.empty()) << "the cross does not ask";
    EXPECT_TRUE(installersStarted.empty()) << "the cross is not a tap on the card";
    view.advance(UpdateStatusSlot::kMotion);
    EXPECT_EQ(find<UpdateStatusCard>(), nullptr);
}

TEST_F(UpdateStatusTest, CancellingTheDownloadLeavesNoCard)
{
    serveHeld(10 * kMiB);
    startDownload();
    waitForReceived(3 * kMiB);
    show();

    tapOn(find<DashboardIconButton>());
    processUntil([&] { return downloading->done; });
    view.advance(UpdateStatusSlot::kMotion + 16ms);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(downloadState()));
    EXPECT_EQ(find<UpdateStatusCard>(), nullptr);
    EXPECT_EQ(find<lumiq::FilledButton>(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(updateFolder()));
}

TEST_F(UpdateStatusTest, TheButtonAsksBeforeCancelling)
{
    serveHeld(10 * kMiB);
    startDownload();
    waitForReceived(3 * kMiB);
    show();

    presenter->alertAnswer = false;
    tapOn(find<lumiq::FilledButton>());
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts.front().title, "Downloading update");
    EXPECT_EQ(presenter->alerts.front().message, "Stop downloading the update?");
    EXPECT_TRUE(presenter->alerts.front().destructive);
    EXPECT_FALSE(downloading->done);
    EXPECT_TRUE(std::holds_alternative<models::UpdateDownloading>(downloadState()));

    presenter->alertAnswer = true;
    tapOn(find<lumiq::FilledButton>());
    processUntil([&] { return downloading->done; });
    EXPECT_TRUE(std::holds_alternative<std::monostate>(downloadState()));
}

// Installing ends the program through an elevated installer, so one tap on the card only asks.
TEST_F(UpdateStatusTest, TheReadyCardAndButtonAskBeforeInstalling)
{
    serveWhole();
    startDownload();
    waitForReady();
    show();

    for (const bool onCard : {true, false}) {
        SCOPED_TRACE(onCard ? "card" : "button");
        presenter->alerts.clear();
        presenter->alertAnswer = false;
        tapOn(onCard ? find<UpdateStatusCard>() : find<lumiq::FilledButton>());
        ASSERT_EQ(presenter->alerts.size(), 1u);
        const presentation::AlertDialog& asked = presenter->alerts.front();
        EXPECT_EQ(asked.title, "Update ready");
        EXPECT_EQ(asked.message, "The update has downloaded. Tap to install it.\nPelaxon closes to "
                                 "install the update and opens again when it is done.");
        EXPECT_EQ(asked.buttons.back().text, "Update");
        EXPECT_FALSE(asked.destructive);
        EXPECT_TRUE(installersStarted.empty()) << "declined";

        presenter->alertAnswer = true;
        tapOn(onCard ? find<UpdateStatusCard>() : find<lumiq::FilledButton>());
        processUntil([&] { return !installersStarted.empty(); });
        installersStarted.clear();
    }
}

} // namespace
} // namespace views::dashboard::update_status_test
