#pragma once

#include "app/presentation/manual_download.h"

#include "toolkit/widgets/stateful_component.h"
#include "xboard_sdk/api/models/content_models.h"

namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace xbpanel {

// Where the dialog hands a download address when the browser takes over; tests record. The
// opener answers false for an address nothing opens; it never throws.
struct XbUpdateDialogHooks {
    presentation::LinkOpener openLink = presentation::openInBrowser;
};

// The offer of a new build: its version and notes, an in-place install that downloads the
// installer from the best mirror with progress and starts it, and a fallback that hands the
// mirrors to the browser one by one. A forced update cannot be put off. While a step runs the
// dialog cannot be closed; closing it ends whatever runs.
class XbUpdateDialog final : public toolkit::StatefulComponent {
public:
    XbUpdateDialog(reactive::Container& container, xboard::AppUpdateModel update,
                   XbUpdateDialogHooks hooks = {})
        : m_container(container), m_update(std::move(update)), m_hooks(std::move(hooks))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const xboard::AppUpdateModel& update() const { return m_update; }
    [[nodiscard]] const XbUpdateDialogHooks& hooks() const { return m_hooks; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    xboard::AppUpdateModel m_update;
    XbUpdateDialogHooks m_hooks;
};

// Shows the dialog for the update on the root navigator in the brand colour; the barrier
// closes it only when the update is not forced. Returns once it is shown.
void showXbUpdateDialog(toolkit::BuildContext& context, reactive::Container& container,
                        xboard::AppUpdateModel update, XbUpdateDialogHooks hooks = {});

} // namespace xbpanel
