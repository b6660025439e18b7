#pragma once

#include "app/database/stores/profiles_dao.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/views/profiles/profiles_view.h"
#include "tests/app/views/dashboard/dashboard_action_stage.h"
#include "tests/support/app/action_world.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/http/local_http_server.h"
#include "toolkit/rendering/render_editable.h"

#include "lumiq_ui/popup/popup_menu.h"

#include <atomic>

namespace profiles_test {

using namespace std::chrono_literals;
using dashboard_test::visitStageElements;
using test_support::processUntil;

// Remembers the name each save proposed and saves nothing; answers every pick with picked.
class ProposingDialogs final : public presentation::FileDialogs {
public:
    QCoro::Task<std::optional<std::string>> pickFile(std::string) override { co_return picked; }
    QCoro::Task<std::optional<std::string>> pickImage() override { co_return std::nullopt; }
    QCoro::Task<std::optional<std::string>> saveFile(std::string fileName, QByteArray,
                                                     std::string) override
    {
        proposed.push_back(fileName);
        co_return std::nullopt;
    }

    std::vector<std::string> proposed;
    std::optional<std::string> picked;
};

// Subscriptions on loopback: "/office" and "/home" serve a configuration with the usage header
// and count their requests; "/gone" answers 404; "/Tour%20Cloud.yaml" names its download.
class ServedSubscriptions {
public:
    ServedSubscriptions()
    {
        for (const char* path : {"/office", "/home"})
            m_server.server.Get(path, [this](const httplib::Request&, httplib::Response& response) {
                ++requests;
                response.set_header("subscription-userinfo",
                                    "upload=536870912; download=1073741824; total=10737418240; "
                                    "expire=4102444800");
                response.set_content("proxies: []\nrules:\n  - MATCH,DIRECT\n", "text/yaml");
            });
        m_server.server.Get("/gone", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        // Named, as some servers do, after the URL's last segment with its escapes.
        m_server.server.Get("/Tour Cloud.yaml", [](const httplib::Request&,
                                                   httplib::Response& response) {
            response.set_header("Content-Disposition", "attachment; filename=Tour%20Cloud.yaml");
            response.set_content("proxies: []\nrules:\n  - MATCH,DIRECT\n", "text/yaml");
        });
        m_server.start();
    }
    [[nodiscard]] std::string url(const std::string& path) const { return m_server.url(path); }

    std::atomic<int> requests = 0;

private:
    network_test::LocalHttpServer m_server;
};

// The profiles page over the real state layer: profiles in SQLite, the profiles action wired as
// the program wires it over the setup action, the stand-in core behind a recording handler, and
// a window of the width a test asks for.
class ProfilesStage : public ::testing::Test,
                      protected providers_test::ActionTestServices,
                      protected dashboard_test::StageCore,
                      protected test_support::ActionWorld {
protected:
    ProfilesStage() : StageCore({}), ActionWorld(*this, recorded)
    {
        global.setContainer(container);
        global.setPackageInfo({.version = "1.4.0"});
        // Past start-up: a change of the current profile is applied.
        container.notifier(providers::initProvider)->setState(true);
        // The default mixed port is shared by every test that runs beside this one; a core
        // that cannot listen fails its setups and the deletes never settle.
        const int mixedPort = core_test::freePort();
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([mixedPort](const models::PatchQueltConfig& current) {
                models::PatchQueltConfig overlay = current;
                overlay.mixedPort = mixedPort;
                return overlay;
            });
        container.notifier(providers::screenActionsProvider)
            ->setState(
                {.setup = &setup, .core = &coreAction, .profiles = &profiles, .picker = &picker});
    }
    void TearDown() override
    {
        if (m_view) {
            m_view->setContent(toolkit::ConstrainedBox::sized(0, 0));
            m_view->advance(1s);
        }
        finishWork([this] { return recorded.inFlight; });
    }

    void store(const models::Profile& profile)
    {
        test_support::resultOf(executor.run([profile](database::Connection& connection) {
            database::ProfilesDao::upsert(connection, profile);
        }));
        processUntil([&] {
            return database::findProfileById(container.read(providers::profilesProvider),
                                             profile.id) != nullptr;
        });
    }

    void show(double width, views::profiles::InSheet inSheet = views::profiles::InSheet::No,
              double height = 720,
              features::profiles::ProfilePagesPtr pages =
                  std::make_shared<features::profiles::ProfilePages>())
    {
        showPage(width, height,
                 std::make_shared<views::profiles::ProfilesView>(container, std::move(pages),
                                                                 inSheet, scrollMemory));
    }
    // Any page of the profile screens over this stage's state.
    void showPage(double width, double height, toolkit::ComponentPtr page)
    {
        m_view = std::make_unique<toolkit::HeadlessView>(QSizeF(width, height));
        m_view->setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                QSizeF(width, height), width < 640, QSizeF(),
                std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                    .home = std::make_shared<toolkit::Align>(
                        toolkit::ConstrainedBox::sized(width, height, std::move(page)),
                        toolkit::Alignment::topLeft, std::nullopt, std::nullopt, key.key()),
                    .theme = lumiq::testing::kitTheme()}))));
        settle();
    }
    void settle(std::chrono::milliseconds time = 600ms)
    {
        for (auto left = time; left > 0ms; left -= 100ms) {
            timers.advance(100ms);
            m_view->advance(100ms);
            test_support::drainIdle();
        }
    }
    toolkit::HeadlessView& view() { return *m_view; }
    toolkit::Element& root() { return *dynamic_cast<toolkit::Element*>(key.currentContext()); }

    template <typename T>
    std::vector<toolkit::Element*> all(const std::function<bool(const T&)>& test = {})
    {
        std::vector<toolkit::Element*> found;
        visitStageElements(root(), [&](toolkit::Element& child) {
            const auto* shown = dynamic_cast<const T*>(&child.component());
            if (shown && (!test || test(*shown)))
                found.push_back(&child);
        });
        return found;
    }
    // Every laid-out text of the view: the page and the overlay above it.
    QStringList texts()
    {
        QStringList shown;
        for (const test_support::ShownText& text : test_support::shownTexts(*m_view))
            shown << text.text;
        return shown;
    }
    bool shows(const QString& text) { return texts().contains(text); }
    std::optional<QRectF> boundsOfText(const QString& text)
    {
        std::optional<QRectF> found;
        for (const test_support::ShownText& shown : test_support::shownTexts(*m_view))
            if (shown.text == text)
                found = shown.bounds;
        return found;
    }
    static QRectF boundsOf(toolkit::Element& shown)
    {
        auto* box = dynamic_cast<toolkit::RenderBox*>(shown.findRenderObject());
        return box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
    }
    // Taps the topmost text, as a menu row over the page.
    void tapText(const QString& text)
    {
        const std::optional<QRectF> bounds = boundsOfText(text);
        ASSERT_TRUE(bounds.has_value()) << text.toStdString();
        m_view->tap(bounds->center());
        settle(400ms);
    }
    // Opens the card's menu with a secondary click on its label.
    void openMenuOf(const QString& label)
    {
        const std::optional<QRectF> bounds = boundsOfText(label);
        ASSERT_TRUE(bounds.has_value()) << label.toStdString();
        m_view->pointerDown(bounds->center(), toolkit::PointerDeviceKind::Mouse, 0,
                            Qt::RightButton);
        m_view->pointerUp(bounds->center(), toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        settle(400ms);
    }

    // Taps the control announcing this tooltip, on the page or on a sheet above it.
    void tapTooltip(const QString& message, std::chrono::milliseconds then = 600ms)
    {
        std::optional<QRectF> bounds;
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            const toolkit::SemanticsData* data = at.semantics();
            if (auto* box = dynamic_cast<toolkit::RenderBox*>(&at);
                box && data && data->tooltip == message)
                bounds = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
            at.visitChildren(visit);
        };
        visit(view().root().renderView());
        ASSERT_TRUE(bounds.has_value()) << message.toStdString();
        view().tap(bounds->center());
        settle(then);
    }
    // Taps the index-th text field of the view, in paint order, and types text over it.
    void typeInto(std::size_t index, const QString& text)
    {
        std::vector<toolkit::RenderEditable*> fields;
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* editable = dynamic_cast<toolkit::RenderEditable*>(&at))
                fields.push_back(editable);
            at.visitChildren(visit);
        };
        visit(view().root().renderView());
        ASSERT_LT(index, fields.size());
        toolkit::RenderEditable& field = *fields[index];
        view().tap(field.transformTo(nullptr).mapRect(QRectF(QPointF(), field.size())).center());
        settle(100ms);
        view().pressKey(Qt::Key_A, Qt::ControlModifier);
        view().pressKey(Qt::Key_Delete);
        view().inputMethod({}, text);
        settle();
    }

    // The ids of the profile rows written from now on.
    void recordRowWrites()
    {
        test_support::resultOf(executor.run([](database::Connection& connection) {
            connection.execute("CREATE TABLE written (id INTEGER)");
            connection.execute("CREATE TRIGGER inserted AFTER INSERT ON profiles BEGIN INSERT "
                               "INTO written VALUES (NEW.id); END");
            connection.execute("CREATE TRIGGER updated AFTER UPDATE ON profiles BEGIN INSERT "
                               "INTO written VALUES (NEW.id); END");
        }));
    }
    std::vector<std::int64_t> writtenRows()
    {
        return test_support::resultOf(executor.run([](database::Connection& connection) {
            std::vector<std::int64_t> ids;
            connection.forEachRow("SELECT id FROM written ORDER BY id", {},
                                  [&](const database::SteppedRow& row) {
                                      ids.push_back(std::get<std::int64_t>(row.at(0)));
                                  });
            return ids;
        }));
    }

    std::shared_ptr<ProposingDialogs> fileDialogs = std::make_shared<ProposingDialogs>();
    presentation::Picker picker{
        {fileDialogs, [this] { return dir.filePath("downloads").toStdString(); }, "ombrel", {}},
        *words};
    int stopped = 0;
    providers::ProfilesAction profiles{
        container, global,
        providers::ProfilesActionPorts{
            paths,
            feeds.profiles(),
            setup,
            files,
            providerActions,
            picker,
            network::subscriptionDownloader(request),
            [this]() -> QCoro::Task<void> {
                ++stopped;
                co_return;
            },
            {},
            {executor, feeds.customProxies(), feeds.queltProviders(),
             [](models::QueltProvider) -> QCoro::Task<void> { co_return; },
             [this](models::QueltProvider provider, QByteArray) -> QCoro::Task<void> {
                 feeds.queltProviders().put(provider);
                 co_return;
             }}}};
    ServedSubscriptions served;
    toolkit::GlobalKey key;
    // Handed to every page shown; none unless a test gives one.
    std::shared_ptr<ui::ScrollMemory> scrollMemory;

private:
    std::unique_ptr<toolkit::HeadlessView> m_view;
};

} // namespace profiles_test
