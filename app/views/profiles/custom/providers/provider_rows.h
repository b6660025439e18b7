#pragma once

#include "app/models/common/date_time.h"
#include "app/models/common/stored_item.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace presentation {
class Dialogs;
}

namespace views::profiles {

struct ProxyProviderRowOptions {
    std::string name;
    // When the profile of that name was last updated, if it ever was.
    std::optional<models::DateTime> lastUpdate;
    bool invalid = false;
    std::function<void()> onEdit;
    // Tells why the name is invalid; it outlives the row.
    presentation::Dialogs* dialogs = nullptr;
};

// A proxy provider the profile's groups use: its name over when its profile was last updated,
// and Edit; a name no profile carries is drawn in the error colours with only its tip.
class ProxyProviderRow final : public toolkit::StatelessComponent {
public:
    explicit ProxyProviderRow(ProxyProviderRowOptions options, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const ProxyProviderRowOptions& options() const { return m_options; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    ProxyProviderRowOptions m_options;
};

struct RuleProviderRowOptions {
    std::string name;
    // The stored rule provider of that label.
    std::optional<models::QueltProvider> provider;
    bool invalid = false;
    // Where the rule providers' files are.
    QString ruleProvidersDir;
    presentation::Dialogs* dialogs = nullptr;
};

// A rule set the profile names: its name over when its file was last written, once that is
// read (on a worker, again only for another provider record); a name no stored provider carries
// is drawn in the error colours with its tip. It opens nothing.
class RuleProviderRow final : public toolkit::StatefulComponent {
public:
    explicit RuleProviderRow(RuleProviderRowOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const RuleProviderRowOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The file time as last read: none while it is read, then the time if there is a file.
    using FileTime = std::optional<std::optional<models::DateTime>>;
    [[nodiscard]] static FileTime fileTimeOf(toolkit::State& state);

private:
    RuleProviderRowOptions m_options;
};

} // namespace views::profiles
