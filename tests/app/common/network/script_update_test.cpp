#include "app/common/network/script_update.h"

#include "app/common/network/http_client_exception.h"
#include "app/common/network/request.h"
#include "tests/support/await_task.h"
#include "tests/support/http/local_http_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace network {
namespace {

using test_support::errorOf;
using test_support::resultOf;

const models::DateTime kStamp = models::DateTime::fromMillisecondsSinceEpoch(1714525387000);

class ScriptUpdate : public ::testing::Test {
protected:
    ScriptUpdate()
    {
        server.server.Get("/main.js", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("function main(config) { return config; }\n",
                                 "application/javascript");
        });
        server.server.Get("/empty.js", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(" \n", "application/javascript");
        });
        server.server.Get("/gone.js", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
        });
        server.start();
        QFile old(scriptFile());
        QDir().mkpath(data.filePath(QStringLiteral("scripts")));
        EXPECT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old text");
    }

    [[nodiscard]] QString scriptFile() const
    {
        return data.filePath(QStringLiteral("scripts/7.js"));
    }
    [[nodiscard]] QByteArray scriptText() const
    {
        QFile file(scriptFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    [[nodiscard]] models::Script script(const std::string& path) const
    {
        return {7, "Tidy", {}, server.url(path), 1};
    }

    network_test::LocalHttpServer server;
    QTemporaryDir data;
    Request request{{.proxyState = {}, .userAgent = [] { return std::string("Ombrel/v1"); }}};
};

TEST_F(ScriptUpdate, SavesTheDownloadedTextAndStampsTheScript)
{
    const models::Script updated =
        resultOf(updateScript(request, script("/main.js"), data.path(), [] { return kStamp; }));
    EXPECT_EQ(updated.lastUpdateTime, kStamp);
    EXPECT_EQ(updated.id, 7);
    EXPECT_EQ(scriptText(), "function main(config) { return config; }\n");
}

TEST_F(ScriptUpdate, KeepsTheOldTextWhenTheAnswerIsEmptyOrFailed)
{
    struct Case {
        const char* name;
        models::Script script;
    };
    models::Script withoutUrl = script("/main.js");
    withoutUrl.url.reset();
    const Case cases[] = {
        {"an empty answer", script("/empty.js")},
        {"a failed answer", script("/gone.js")},
        {"no URL", withoutUrl},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(errorOf(updateScript(request, row.script, data.path(), [] { return kStamp; })));
        EXPECT_EQ(scriptText(), "old text");
    }
}

} // namespace
} // namespace network
