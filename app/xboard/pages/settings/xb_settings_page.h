#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

// Embedded: the content of the wide shell's settings item, under the header the shell gives.
// Pushed: a page of its own, opened from the Mine tab.
enum class XbSettingsForm { Pushed, Embedded };

// The panel's settings: rows into the core client's own pages (requests, connections,
// resources, theme, backup, general and advanced settings), each opened on the nearest
// navigator, and the crash-report switch. Rows are large from a 600 wide window on.
class XbSettingsPage final : public toolkit::StatelessComponent {
public:
    static constexpr double kMaxWidth = 720;
    static constexpr double kSpaciousFrom = 600;

    // `header` heads the embedded form; the pushed one has its page frame's title bar.
    XbSettingsPage(reactive::Container& container, XbSettingsForm form,
                   toolkit::ComponentPtr header = {})
        : m_container(container), m_form(form), m_header(std::move(header))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] XbSettingsForm form() const { return m_form; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    XbSettingsForm m_form;
    toolkit::ComponentPtr m_header;
};

} // namespace xbpanel
