#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {
class TextEditingController;
}

namespace xbpanel {

inline constexpr double kXbSuffixMenuMaxWidth = 150;

// The e-mail field of the registration and reset sheets. While the panel allows some domains
// and the typed text has no "@", a drop-down of the allowed domains follows the field, showing
// the one in force; picking one calls `onPick`. The drop-down is rebuilt from scratch when the
// list or the choice changes, so that an open menu never shows a stale list.
class XbEmailAccountField final : public toolkit::StatelessComponent {
public:
    XbEmailAccountField(toolkit::TextEditingController& controller,
                        std::vector<std::string> suffixes, std::optional<std::string> selected,
                        std::function<void(std::string)> onPick)
        : m_controller(controller), m_suffixes(std::move(suffixes)),
          m_selected(std::move(selected)), m_onPick(std::move(onPick))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::TextEditingController& m_controller;
    std::vector<std::string> m_suffixes;
    std::optional<std::string> m_selected;
    std::function<void(std::string)> m_onPick;
};

} // namespace xbpanel
