#pragma once

#include "app/features/form/show_quick_edit.h"

#include "app/models/quelt_config/ntp_override_key.h"

#include "toolkit/widgets/stateless_component.h"

#include <cstdint>
#include <optional>

namespace reactive {
class Container;
}

namespace features::config_pages {

template <typename Key>
struct OverridePageParts;

// What a custom profile's NTP page is made of, with the profile's NTP problems.
[[nodiscard]] OverridePageParts<models::NtpOverrideKey>
ntpPageParts(std::int64_t profileId, form::QuickEditorPage quickEditor);

// A custom profile's NTP override page, with the profile's NTP problems above the entries.
class NtpView final : public toolkit::StatelessComponent {
public:
    // The quick edit opens `quickEditor`; a seed fixes the empty state's artwork, for scenes.
    NtpView(reactive::Container& container, form::QuickEditorPage quickEditor,
            std::int64_t profileId, std::optional<std::uint32_t> illustrationSeed = std::nullopt)
        : m_container(container), m_quickEditor(std::move(quickEditor)), m_profileId(profileId),
          m_illustrationSeed(illustrationSeed)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    form::QuickEditorPage m_quickEditor;
    std::int64_t m_profileId;
    std::optional<std::uint32_t> m_illustrationSeed;
};

} // namespace features::config_pages
