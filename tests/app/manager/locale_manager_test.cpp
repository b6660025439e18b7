#include "app/manager/locale_manager.h"

#include "app/providers/runtime_holders.h"
#include "app/ui/localizations_scope.h"
#include "tests/app/manager/manager_fixture.h"

namespace manager {
namespace {

using namespace std::chrono_literals;

class LocaleManagerTest : public manager_test::ManagerFixture {
protected:
    void show(l10n::Locale locale)
    {
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            std::move(locale), l10n::LocalizationsScope::Resources(),
            std::make_shared<LocaleManager>(container, testChild())));
        view.pump();
    }
    [[nodiscard]] std::optional<std::string> loaded()
    {
        return container.read(providers::loadedLocaleProvider);
    }
};

TEST_F(LocaleManagerTest, TheResolvedLocaleIsPublishedWithItsFrame)
{
    EXPECT_EQ(loaded(), std::nullopt);
    show({"zh", "Hans", "CN"});
    view.advance(100ms);
    EXPECT_EQ(loaded(), "zh_Hans_CN");
    show({"es", {}, {}});
    view.advance(100ms);
    EXPECT_EQ(loaded(), "es");
}

} // namespace
} // namespace manager
