/*
 * Runs one profile's update under the global loading guard: the update task is made first, then
 * moved with the Profiles tag and the tip into runWithLoading(), which this coroutine awaits to
 * the end.
 */
#include "app/features/profiles/profile_sync.h"

#include "app/providers/actions/profiles_action.h"
#include "app/providers/global_state.h"
#include "app/providers/screen_actions.h"

#include "reactive/container.h"

namespace features::profiles {

QCoro::Task<void> syncProfile(reactive::Container& container, models::Profile profile,
                              std::string tip)
{
    providers::GlobalState& global = *container.read(providers::globalStateProvider);
    auto updating =
        providers::profilesActionOf(container).updateProfile(profile, providers::ShowLoading::Yes);
    auto guarded = global.runWithLoading(std::move(updating), models::LoadingTag::Profiles, false,
                                         std::move(tip));
    co_await std::move(guarded);
}

} // namespace features::profiles
