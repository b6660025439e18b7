#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace reactive {
class Container;
}

namespace views::profiles {

// The external resources one custom profile names: under "Proxies" the proxy providers its
// groups use, each opening its settings, and under "Rules" the rule sets its rules and
// overrides name. A name the application has no such resource for is marked, but only once the
// profile's data are there.
class CustomProvidersView final : public toolkit::StatefulComponent {
public:
    // ruleProvidersDir: where the rule providers' files are; illustrationSeed fixes the empty
    // state's random look.
    CustomProvidersView(reactive::Container& container, std::int64_t profileId,
                        QString ruleProvidersDir,
                        std::optional<std::uint32_t> illustrationSeed = {}, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_profileId(profileId),
          m_ruleProvidersDir(std::move(ruleProvidersDir)), m_illustrationSeed(illustrationSeed)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] const QString& ruleProvidersDir() const { return m_ruleProvidersDir; }
    [[nodiscard]] std::optional<std::uint32_t> illustrationSeed() const
    {
        return m_illustrationSeed;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::int64_t m_profileId;
    QString m_ruleProvidersDir;
    std::optional<std::uint32_t> m_illustrationSeed;
};

} // namespace views::profiles
