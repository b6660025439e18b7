#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/mitm_modules_dao.h"
#include "tests/support/database/store_fixture.h"

namespace database {
namespace {

models::MitmModule module(std::int64_t id, std::optional<std::int64_t> order = std::nullopt)
{
    models::MitmModule m;
    m.id = id;
    m.name = "m" + std::to_string(id);
    m.enabled = true;
    m.order = order;
    m.lastUpdateTime = models::DateTime::fromMillisecondsSinceEpoch(1'700'000'000'000);
    return m;
}

using MitmModulesDaoTest = StoreTest;

TEST_F(MitmModulesDaoTest, RoundTripsEveryFieldInListOrder)
{
    models::MitmModule full = module(3, 0);
    full.description = "rewrites";
    full.url = "https://example.test/m.sgmodule";
    full.enabled = false;
    full.arguments.set("host", "example.test");
    full.resources.set("a.png", "a.png");
    full.system = "ios";
    full.scripts = 2;
    MitmModulesDao::insertAllRows(*connection, {module(9), module(1), full});
    EXPECT_EQ(MitmModulesDao::all().read(*connection),
              (std::vector<models::MitmModule>{full, module(1), module(9)}));
}

TEST_F(MitmModulesDaoTest, ReplaceOfTwoIntoFiveLeavesExactlyThoseTwo)
{
    MitmModulesDao::insertAllRows(*connection,
                                  {module(1), module(2), module(3), module(4), module(5)});
    MitmModulesDao::replaceAllRows(*connection, {module(4, 0), module(7, 1)});
    EXPECT_EQ(MitmModulesDao::all().read(*connection),
              (std::vector<models::MitmModule>{module(4, 0), module(7, 1)}));
    MitmModulesDao::replaceAllRows(*connection, {});
    EXPECT_EQ(countRows(mitmModulesTable()).read(*connection), 0);
}

} // namespace
} // namespace database
