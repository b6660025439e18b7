#pragma once

#include "app/models/common/stored_item.h"

#include "toolkit/widgets/stateful_component.h"

#include <set>
#include <string>

namespace views::config {

enum class ProviderField { Label, Url };

// The options of one rule provider in a form sheet: its name and, for a downloaded one, its
// link. Errors show from the first submit on and follow the input after it; a valid submit
// closes the sheet with the provider renamed and pointed at the trimmed link.
class ProviderForm final : public toolkit::StatefulComponent {
public:
    // taken: the labels of the other providers.
    ProviderForm(models::QueltProvider provider, std::set<std::string> taken, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_provider(std::move(provider)),
          m_taken(std::move(taken))
    {}

    [[nodiscard]] const models::QueltProvider& provider() const { return m_provider; }
    [[nodiscard]] const std::set<std::string>& taken() const { return m_taken; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr int kMaxNameLength = 64;

private:
    models::QueltProvider m_provider;
    std::set<std::string> m_taken;
};

} // namespace views::config
