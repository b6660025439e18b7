#pragma once

#include "app/views/profiles/custom/member_entries.h"

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace presentation {
class Dialogs;
}
namespace reactive {
class Container;
}

namespace views::profiles {

struct MemberRowOptions {
    std::int64_t profileId = 0;
    profiles::MemberEntry entry;
    // Its place in the reorderable list, which its drag handle carries.
    int index = 0;
    QString title;
    std::optional<QString> chipLabel;
    std::function<void()> onRemove;
    // Tells why a member is invalid; it outlives the row.
    presentation::Dialogs* dialogs = nullptr;
};

// One member of a group or one filter pattern: its remove button, its name over a chip of its
// kind, and its drag handle. A proxy or provider the profile does not know is shown in error
// colours with a tip; while the profile's data loads nothing is marked. It follows only its own
// validity, so an edit elsewhere leaves it.
class MemberRow final : public toolkit::StatefulComponent {
public:
    MemberRow(reactive::Container& container, MemberRowOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const MemberRowOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    MemberRowOptions m_options;
};

} // namespace views::profiles
