/*
 * A fixture that runs dashboard cards over a full settings cycle: a config is written to a
 * temporary preferences file, read back into provider overrides, and later changes are saved to
 * the same file. Construction does the writing and reading, so a test begins with show(), acts on
 * the card, and calls saved() to see what reached the disk. The container, the save debouncer and
 * the view share one virtual clock, so delays pass by advancing the view. The order of the members
 * is part of the design, as later ones use earlier ones while being built.
 */
#pragma once

#include "app/common/debouncer.h"
#include "app/models/settings/config.h"
#include "app/providers/config_seeding.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/settings_autosave.h"
#include "app/providers/store_action.h"
#include "app/settings/stored_password.h"
#include "app/ui/localizations_scope.h"
#include "app/views/dashboard/dashboard_density.h"
#include "tests/support/app/preferences_file.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/providers/action_test_services.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/layout_components.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace dashboard_test {

using namespace std::chrono_literals;

// Cards over the settings as start-up reads them from the preferences file, with every change
// saved back to it, recorded dialogs, and the view's virtual clock.
class DashboardSettingsStage : public ::testing::Test,
                               protected providers_test::ActionTestServices {
protected:
    DashboardSettingsStage() : DashboardSettingsStage(models::Config{}) {}
    // `more` adds to the stage's own overrides, or takes their place (the core, say), for the
    // holders a test serves itself.
    explicit DashboardSettingsStage(const models::Config& stored,
                                    std::vector<reactive::Override> more = {})
        : m_written(writeFirst(stored)), container(overrides(std::move(more)), view.timers())
    {}

    void
    show(toolkit::ComponentPtr card,
         views::dashboard::DashboardDensity density = views::dashboard::DashboardDensity::Mobile,
         QSizeF size = {360, 200})
    {
        // The app keeps its first home in its route: a card of its own needs an app of its own.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        // Gives the emptied view time to drop the previous app before a new one is mounted, so
        // that a second show() in a test really shows its own card.
        view.advance(20ms);
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                QSizeF(400, 400), false, QSizeF(),
                std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                    .home = std::make_shared<views::dashboard::DashboardDensityScope>(
                        density, 1.0,
                        std::make_shared<toolkit::Align>(
                            toolkit::ConstrainedBox::sized(size.width(), size.height(),
                                                           std::move(card)),
                            toolkit::Alignment::topLeft, std::nullopt, std::nullopt, key.key())),
                    .theme = lumiq::testing::kitTheme()}))));
        view.advance(100ms);
    }
    // The settings document once the pending save has run, read back from the file.
    models::Config saved()
    {
        // Five virtual seconds outlast the save's debounce delay, and draining the queue runs the
        // work it left behind. Loading from the file rather than the container proves that the
        // change was written.
        view.advance(5s);
        reactive::MicrotaskQueue::main().drain();
        return file.load();
    }
    [[nodiscard]] std::vector<QString> texts()
    {
        std::vector<QString> shown;
        for (const test_support::ShownText& text : test_support::shownTexts(view))
            shown.push_back(text.text);
        return shown;
    }
    [[nodiscard]] bool shows(const QString& text) { return std::ranges::count(texts(), text) > 0; }
    [[nodiscard]] std::optional<QRectF> boundsOfText(const QString& text)
    {
        // The search area is the whole 400 by 400 view, so text scrolled out of it gives nullopt.
        const auto found = test_support::findShownText(view, text, QRectF(0, 0, 400, 400));
        return found ? std::optional(found->bounds) : std::nullopt;
    }
    void tapAt(QPointF at)
    {
        view.tap(at);
        view.advance(400ms);
        // Work queued by the tap may change providers, so the clock moves once more afterwards to
        // let the view show the result.
        reactive::MicrotaskQueue::main().drain();
        view.advance(100ms);
    }
    // The first element whose component is a T and passes the test.
    template <typename T>
    toolkit::Element* find(const std::function<bool(const T&)>& test = {})
    {
        toolkit::Element* found = nullptr;
        // The search covers what lies below the keyed Align, not the Align itself. An empty test
        // accepts the first T in tree order, and show() must have run, or there is no context to
        // start from.
        visit(*dynamic_cast<toolkit::Element*>(key.currentContext()), [&](toolkit::Element& child) {
            const auto* shown = dynamic_cast<const T*>(&child.component());
            if (!found && shown && (!test || test(*shown)))
                found = &child;
        });
        return found;
    }
    // For elements laid out as a box. A sliver's render object is no RenderBox, so the cast would
    // give null.
    static QRectF boundsOf(toolkit::Element& shown)
    {
        auto* box = dynamic_cast<toolkit::RenderBox*>(shown.findRenderObject());
        return box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
    }

    // Calls back for a parent before its children and leaves out the starting element.
    static void visit(toolkit::Element& element, const std::function<void(toolkit::Element&)>& each)
    {
        element.visitChildren([&each](toolkit::Element& child) {
            each(child);
            visit(child, each);
        });
    }

    // Declared ahead of the other members because the file's path lies in this folder and
    // writeFirst() needs both during construction. The folder and its contents are removed with
    // the fixture.
    QTemporaryDir folder;
    ::test_support::PreferencesFile file{folder.filePath("preferences.json")};

private:
    // Returns a value so that it can run as the initializer of m_written, which places the write
    // before the container reads the file. The value itself carries no information.
    bool writeFirst(const models::Config& stored)
    {
        test_support::resultOf(
            file.preferences().saveConfig(stored.toJson(settings::storedPasswordForm())));
        return true;
    }
    std::vector<reactive::Override> overrides(std::vector<reactive::Override> more)
    {
        // Loading here gives the providers what survived the trip through JSON, not the config
        // object the test passed in.
        std::vector<reactive::Override> all = providers::buildConfigOverrides(file.load(), true);
        all.push_back(dialogsOverride());
        all.push_back(providers::coreHandlerProvider.overrideWithValue(&core));
        all.push_back(providers::profilesFeedProvider.overrideWithValue(&m_profiles));
        // The test's own overrides go last so that they can take the place of the stage's entries
        // above.
        for (reactive::Override& added : more)
            all.push_back(std::move(added));
        return all;
    }

    // A data folder without profiles.
    class NoProfiles final : public providers::StoreFeed<providers::Profiles> {
    public:
        std::optional<providers::Profiles> current() const override
        {
            // An empty set of profiles, not nullopt, so that the feed has a value from the start.
            // It does not change, which is why subscribe() can ignore its callback.
            return providers::Profiles{};
        }
        std::exception_ptr error() const override { return nullptr; }
        void subscribe(QObject*, std::function<void()>) override {}
    };

    bool m_written;
    // The container's overrides hold a pointer to this, so it is declared before the container and
    // destroyed after it.
    NoProfiles m_profiles;

protected:
    // Must come before the container and the debouncer, which take their timers from it.
    toolkit::HeadlessView view{{400, 400}};
    reactive::Container container;
    common::Debouncer saveDebouncer{view.timers()};
    providers::StoreAction store{container, saveDebouncer, file.preferences(),
                                 settings::storedPasswordForm()};
    // Built last of the saving chain, as it needs both the container and the store, and destroyed
    // before them.
    providers::SettingsAutosave autosave{container, store};
    toolkit::GlobalKey key;
};

} // namespace dashboard_test
