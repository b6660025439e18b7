#pragma once

#include "app/models/record/json_codec.h"
#include "app/presentation/manual_download.h"

#include "reactive/provider.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace providers {
class GlobalState;
}

namespace views::about {

// What the about page runs through: the run's global state (the guarded runner, the dialogs
// and the build's version), the release check, the update offer and the link opener.
struct AboutPagePorts {
    providers::GlobalState& global;
    // The newer release, or none when this build is current.
    std::function<QCoro::Task<std::optional<records::Json>>()> checkForUpdate;
    // Offers the found release, or tells that the app is up to date.
    std::function<QCoro::Task<void>(std::optional<records::Json>)> handleUpdateResult;
    presentation::LinkOpener openLink = presentation::openInBrowser;
};

// As the composition root overrides it. Without an override the page shows everything and its
// button and links do nothing.
extern const reactive::Provider<const AboutPagePorts*> aboutPageServicesProvider;

} // namespace views::about
