#pragma once

#include "app/features/form/show_quick_edit.h"

#include "app/models/quelt_config/dns_override_key.h"

#include "toolkit/widgets/stateless_component.h"

#include <cstdint>
#include <optional>

namespace reactive {
class Container;
}

namespace features::config_pages {

template <typename Key>
struct OverridePageParts;

// What the DNS page is made of: the overlay's, or a custom profile's with its DNS problems.
[[nodiscard]] OverridePageParts<models::DnsOverrideKey>
dnsPageParts(std::optional<std::int64_t> profileId, form::QuickEditorPage quickEditor);

// The DNS override page: the overlay's, which replaces the DNS of every URL and file profile
// and offers eleven keys, or a custom profile's, which offers all of them.
class DnsView final : public toolkit::StatelessComponent {
public:
    // The list editors' quick edit opens `quickEditor`; a seed fixes the empty state's
    // artwork, for scenes.
    DnsView(reactive::Container& container, form::QuickEditorPage quickEditor,
            std::optional<std::int64_t> profileId = std::nullopt,
            std::optional<std::uint32_t> illustrationSeed = std::nullopt)
        : m_container(container), m_quickEditor(std::move(quickEditor)), m_profileId(profileId),
          m_illustrationSeed(illustrationSeed)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    form::QuickEditorPage m_quickEditor;
    std::optional<std::int64_t> m_profileId;
    std::optional<std::uint32_t> m_illustrationSeed;
};

} // namespace features::config_pages
