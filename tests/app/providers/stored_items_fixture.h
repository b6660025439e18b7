#pragma once

#include "app/common/network/request.h"
#include "app/database/schema/app_schema.h"
#include "app/providers/database_store_feeds.h"
#include "tests/support/await_task.h"
#include "tests/support/database/empty_database.h"
#include "tests/support/http/local_http_server.h"

#include <memory>
#include <string>

namespace providers_test {

// An empty database in memory with the stores over it, their first reads done, and a local
// HTTP server with a request service for the downloads of resource actions.
class StoredItemsFixture {
public:
    StoredItemsFixture()
    {
        test_support::processUntil([&] {
            return feeds.scripts().state().current() && feeds.iconSets().state().current() &&
                   feeds.queltProviders().state().current() &&
                   feeds.mitmModules().state().current();
        });
    }

    // Serves body as the text at path.
    void serve(const std::string& path, std::string body)
    {
        server.server.Get(path, [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "text/plain");
        });
    }

    std::unique_ptr<database::Executor> executor = emptyDatabase();
    providers::DatabaseStoreFeeds feeds{*executor, database::logOptimisticFailure};
    network_test::LocalHttpServer server;
    network::Request request{{.proxyState = {}, .userAgent = [] { return std::string("t"); }}};
};

} // namespace providers_test
