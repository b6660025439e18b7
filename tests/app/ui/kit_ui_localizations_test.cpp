/*
 * Checks where the kit's widgets get their words: built-in English without a scope, the app's
 * catalog with one. A single probe counts its builds and copies the words each time, while the
 * view's content is replaced around it.
 */
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/ui/kit_ui_localizations.h"
#include "tests/support/loaded_messages.h"

#include "tests/support/build_probe.h"

#include "toolkit/host/headless_view.h"

#include <gtest/gtest.h>

#include <functional>

namespace l10n {
namespace {

TEST(KitUiLocalizations, TheKitReadsEnglishWithoutAScopeAndTheCatalogThroughIt)
{
    toolkit::HeadlessView view({100, 100});
    int builds = 0;
    QStringList words;
    const auto reader = pelaxon::testing::probe([&](toolkit::BuildContext& context) {
        ++builds;
        const lumiq::UiLocalizations& kit = lumiq::UiLocalizations::of(context);
        words = {kit.close(), kit.cancel(), kit.selectAll(), kit.showMore()};
    });
    view.setContent(reader);
    view.pump();
    EXPECT_EQ(words, (QStringList{"Close", "Cancel", "Select all", "Expand"}));

    const auto show = [&](const std::shared_ptr<const lumiq::UiLocalizations>& kit) {
        // The reader is the same object each time, so the count moves only when the scope has new
        // words to announce.
        view.setContent(std::make_shared<lumiq::UiLocalizationsScope>(kit, reader));
        view.pump();
    };
    const auto spanish = KitUiLocalizations::load(test_support::messageRegistry(),
                                                  Locale{"es", std::nullopt, std::nullopt});
    show(spanish);
    // Moving the reader under a scope is its second build.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(words[0], "Cerrar");
    EXPECT_EQ(words[1], "Cancelar");
    show(spanish);
    // Same words object in a new scope component, so nothing is rebuilt.
    EXPECT_EQ(builds, 2);

    // A locale change hands the scope new words, and its readers rebuild with them.
    show(KitUiLocalizations::load(test_support::messageRegistry(),
                                  Locale{"zh", std::nullopt, "CN"}));
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(words[0], QString::fromUtf8("关闭"));
    EXPECT_EQ(words[1], QString::fromUtf8("取消"));
}

} // namespace
} // namespace l10n
