#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <string>
#include <vector>

namespace views::hotkey {

enum class KeyCapSize { Large, Compact };

// A combination as key caps, one per label, centred and wrapping: large in the recorder
// (at least 44 square, headline text), compact in the rows (at least 26 square). Tinted as an
// error, every cap takes the error container colour; the "…" cap is a ghost without a
// background.
class KeyCaps final : public toolkit::StatelessComponent {
public:
    KeyCaps(std::vector<std::string> labels, KeyCapSize size, bool error = false)
        : m_labels(std::move(labels)), m_size(size), m_error(error)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr const char* kGhostLabel = "…";

private:
    std::vector<std::string> m_labels;
    KeyCapSize m_size;
    bool m_error;
};

} // namespace views::hotkey
