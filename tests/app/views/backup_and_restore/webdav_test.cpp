/*
 * Runs the WebDAV form, the connection controller and the page that joins them, with the last two
 * tested against a local DAV server. The form reads and writes one shared binding in
 * davSettingProvider: submit stores it, remove clears it, and the fixture's stored() reads it
 * back. The controller turns a binding into a tri-state value, empty while a check is undecided
 * and then true or false, and reports changes to its listeners. The page test changes the provider
 * and watches how the page's own controller reacts, so a listener must be in place before the
 * change it counts.
 */
#include "app/views/backup_and_restore/backup_and_restore_page.h"
#include "app/views/backup_and_restore/dav_connection_controller.h"
#include "app/views/backup_and_restore/webdav_form.h"

#include "app/common/network/dav_client.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/providers/http_overrides_provider.h"
#include "app/providers/settings_holders.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/http/dav_servers.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/loaded_messages.h"

#include "reactive/container.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace views::backup_and_restore {
namespace {

using test_support::processUntil;

class WebDAVFormTest : public ::testing::Test {
protected:
    std::shared_ptr<const l10n::AppLocalizations> messages =
        test_support::loadMessages({"en", std::nullopt, std::nullopt});
    reactive::Container container{{providers::httpOverridesProvider.overrideWithValue(nullptr)}};

    std::optional<models::DAVProps> stored()
    {
        return container.read(providers::davSettingProvider);
    }
};

TEST_F(WebDAVFormTest, ShowsTheFirstFailingCheckOnceSavingFailed)
{
    // No binding is passed in, so the form starts out creating one rather than editing. Its fields
    // are already invalid here, yet shownIssue() stays empty until a submit has failed.
    WebDAVForm form(container, std::nullopt, messages);
    EXPECT_FALSE(form.isEditing());
    EXPECT_EQ(form.shownIssue(), std::nullopt) << "quiet before the first save";
    EXPECT_FALSE(form.submit());
    EXPECT_EQ(form.shownIssue(), (DavIssue{DavField::Uri, "Please enter a valid WebDAV address"}));

    form.setUri("https://dav.example.com/remote.php");
    EXPECT_EQ(form.shownIssue(), (DavIssue{DavField::User, "Account cannot be empty"}))
        << "follows the typing without a new save";
    form.setUser("me");
    EXPECT_EQ(form.shownIssue(), (DavIssue{DavField::Password, "Password cannot be empty"}));
    form.setPassword("secret");
    EXPECT_TRUE(form.submit());
    // The file name was not typed anywhere: a new binding gets backup.zip.
    EXPECT_EQ(stored(), (models::DAVProps{"https://dav.example.com/remote.php", "me", "secret",
                                          "backup.zip"}));

    // An address needs both a scheme and a host: the first case lacks the scheme, the second the
    // host. A plain http address with a port passes.
    const struct Case {
        const char* uri;
        bool accepted;
    } addresses[] = {{"dav.example.com", false}, {"https://", false}, {"http://host:8080", true}};
    for (const Case& c : addresses) {
        SCOPED_TRACE(c.uri);
        form.setUri(c.uri);
        // User and password are still filled in from above, so the address alone decides whether
        // there is an issue. issue() is read because shownIssue() may be held back.
        EXPECT_EQ(form.issue().has_value(), !c.accepted);
    }
}

TEST_F(WebDAVFormTest, EditingKeepsTheFileNameAndDeleteUnbinds)
{
    // mine.zip differs from the backup.zip given to new bindings, so a form that rebuilt the name
    // on saving would fail the check below.
    const models::DAVProps bound{"https://dav.example.com", "me", "old", "mine.zip"};
    container.notifier(providers::davSettingProvider)->setState(bound);
    WebDAVForm form(container, bound, messages);
    EXPECT_TRUE(form.isEditing());
    EXPECT_EQ(form.password(), "old");
    form.setPassword("new");
    EXPECT_TRUE(form.submit());
    EXPECT_EQ(stored()->fileName, "mine.zip");
    EXPECT_EQ(stored()->password, "new");

    form.remove();
    EXPECT_EQ(stored(), std::nullopt);
}

// An OPTIONS handler that answers only when let go, so a check can be kept running.
class HeldServer {
public:
    HeldServer()
    {
        // The handler runs on a thread of the server, which is why the flag it polls is atomic.
        m_http.server.Options(".*", [this](const httplib::Request&, httplib::Response& response) {
            while (!m_released)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            response.status = 200;
        });
        m_http.start();
    }
    // The destructor body runs before the members are destroyed, so a handler still looping is let
    // go before the server goes down.
    ~HeldServer() { release(); }

    void release() { m_released = true; }
    [[nodiscard]] std::string url() const { return m_http.url("/dav"); }

private:
    // Declared ahead of the server so that it is destroyed after it, since the handler reads this
    // flag.
    std::atomic<bool> m_released = false;
    network_test::LocalHttpServer m_http;
};

TEST(DAVConnectionController, OnlyTheNewestOfOverlappingChecksReports)
{
    network_test::DavServer server;
    ASSERT_TRUE(server.start(network_test::DavServer::Kind::LighttpdBasic, "alice", "pw"))
        << server.failure().toStdString();
    const models::DAVProps good{server.url().toStdString(), "alice", "pw", "backup.zip"};
    models::DAVProps refused = good;
    refused.password = "wrong";
    HeldServer held;

    DAVConnectionController controller{nullptr};
    std::vector<std::optional<bool>> shown;
    controller.addListener([&](std::optional<bool> value) { shown.push_back(value); });

    // The first check hangs on the held server while the second gets its refusal, so the answers
    // arrive in the reverse of the order in which they were asked for.
    auto older = test_support::start(controller.update(models::DAVProps{held.url(), "a", "b"}));
    auto newer = test_support::start(controller.update(refused));
    processUntil([&] { return newer->done; });
    EXPECT_EQ(controller.value(), false) << "the server refused the account";
    held.release();
    processUntil([&] { return older->done; });
    EXPECT_EQ(controller.value(), false) << "the older check's answer came last";

    test_support::resultOf(controller.update(good));
    EXPECT_EQ(controller.value(), true);
    // The refusal gives false, the start of the good check gives empty, and its success gives
    // true. The late answer of the older check added no entry.
    EXPECT_EQ(shown, (std::vector<std::optional<bool>>{false, std::nullopt, true}));

    models::DAVProps renamed = good;
    renamed.fileName = "other.zip";
    test_support::resultOf(controller.update(renamed));
    EXPECT_EQ(shown.size(), 3u) << "a new file name alone starts no check";
    ASSERT_TRUE(controller.client());
    EXPECT_EQ(controller.client()->archivePath(), "/Ombrel/other.zip");

    test_support::resultOf(controller.update(std::nullopt));
    EXPECT_EQ(controller.value(), false);
    EXPECT_EQ(controller.client(), nullptr);
}

TEST_F(WebDAVFormTest, ThePageChecksOnlyWhenTheServerSettingsChange)
{
    network_test::DavServer server;
    ASSERT_TRUE(server.start(network_test::DavServer::Kind::LighttpdBasic, "alice", "pw"))
        << server.failure().toStdString();
    const models::DAVProps bound{server.url().toStdString(), "alice", "pw", "backup.zip"};
    container.notifier(providers::davSettingProvider)->setState(bound);

    BackupAndRestorePage page(container, {});
    int checks = 0;
    // An empty optional negates to true, so this adds one whenever the value goes back to
    // undecided, which is how a check's start shows.
    page.connection().addListener([&](std::optional<bool> value) { checks += !value; });
    processUntil([&] { return page.connection().value().has_value(); });
    EXPECT_EQ(page.connection().value(), true);

    WebDAVForm unchanged(container, bound, messages);
    EXPECT_TRUE(unchanged.submit());
    page.renameBackupFile("other.zip");
    // Lets queued work run first, so a check started by mistake would have been counted by now.
    test_support::drainIdle();
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(page.connection().clientSettings()->fileName, "other.zip");

    WebDAVForm(container, *stored(), messages).remove();
    // An empty optional does not equal false, so the wait goes on while the value is merely
    // undecided.
    processUntil([&] { return page.connection().value() == false; });
    EXPECT_EQ(page.davSettings(), std::nullopt);
}

} // namespace
} // namespace views::backup_and_restore
