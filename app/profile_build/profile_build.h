#pragma once

#include "app/mitm/mitm_module_reader.h"
#include "app/models/core/make_real_profile_state.h"
#include "app/models/quelt_config/mitm_rules.h"

#include <QCoroTask>

#include <functional>

namespace profile_build {

// Reads one rewrite module into the lists the configuration takes from it.
using MitmModuleParser = std::function<models::MitmModuleLists(const models::MitmModuleSource&)>;

// The core configuration of a profile: its own configuration with the user's settings,
// overrides, rules, groups, providers and modules laid over it, written as YAML. Keys keep the
// profile's order, followed by the ones it lacks. Touches no file: the provider files of this
// profile still under an older name come back as moves for the caller. Throws
// records::JsonTypeError (or the JSON library's type error) for a configuration whose sections have
// shapes it cannot build on.
[[nodiscard]] models::MadeRealProfile
makeRealProfile(const models::MakeRealProfileState& state,
                const MitmModuleParser& parseModule = mitm::readMitmModule);

// makeRealProfile on a background worker, for callers on the interface thread; makes the
// provider file moves once the build is back.
[[nodiscard]] QCoro::Task<models::MadeRealProfile>
makeRealProfileTask(models::MakeRealProfileState state,
                    MitmModuleParser parseModule = mitm::readMitmModule);

} // namespace profile_build
