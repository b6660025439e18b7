/*
 * Shows one page in an application window that is backed by a state container made for that window
 * alone. The options travel inside the component, and its state reads them back. Initialising the
 * state creates the container and lets the fill callback load it; only afterwards does build hand
 * the same container to the page callback, so the page finds its records in place.
 */
#include "app/gallery/record_page_window.h"

#include "app/common/app_state.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/dialogs_provider.h"

#include "lumiq_ui/indicators/illustration_seed_scope.h"

#include "reactive/container.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/state.h"

namespace ui::gallery {
namespace {

constexpr std::uint32_t kRecordPageIllustrationSeed = 5;

class RecordPageWindow final : public toolkit::StatefulComponent {
public:
    explicit RecordPageWindow(RecordPageWindowOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] const RecordPageWindowOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    RecordPageWindowOptions m_options;
};

class RecordPageWindowState final : public toolkit::StateOf<RecordPageWindow> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        // The page callback is called without a check on each build, so it has to be set; fill
        // alone may be left empty.
        return std::make_shared<lumiq::IllustrationSeedScope>(
            kRecordPageIllustrationSeed, std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                                             .size = component().options().size,
                                             .home = component().options().page(*m_container)}));
    }

protected:
    void initState() override
    {
        // Overrides go in before the container is made, and the container before fill, which needs
        // it.
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        m_container =
            std::make_unique<reactive::Container>(std::move(overrides), scheduler().timers());
        if (component().options().fill)
            component().options().fill(*m_container);
    }

private:
    // Declared ahead of the container and so destroyed after it, because the container's override
    // holds a pointer to this member.
    presentation::Dialogs m_dialogs{*sceneWords()};
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> RecordPageWindow::createState() const
{
    return std::make_unique<RecordPageWindowState>();
}

} // namespace

toolkit::ComponentPtr recordPageWindow(RecordPageWindowOptions options)
{
    return std::make_shared<RecordPageWindow>(std::move(options));
}

} // namespace ui::gallery
