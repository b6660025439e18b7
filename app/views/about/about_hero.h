#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>

namespace views::about {

// The top of the about page: the application's icon (which hides the developer-mode gesture),
// its name, the version and licence pills, the description and the update check button, off
// while a check runs. Without a version the version pill is left out.
class AboutHero final : public toolkit::StatelessComponent {
public:
    struct Options {
        std::optional<QString> version;
        bool checking = false;
        std::function<void()> onCheckUpdate;
        std::function<void()> onDeveloperMode;
    };

    explicit AboutHero(Options options) : m_options(std::move(options)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    Options m_options;
};

} // namespace views::about
