#pragma once

#include <functional>
#include <set>
#include <string>

namespace xbpanel {

// Why leftover write material was kept instead of removed.
enum class ProfileRecoveryWarning { MalformedMetadata, InvalidIdentity, UnsupportedSchema };

// "malformedMetadata", "invalidIdentity" or "unsupportedSchema".
[[nodiscard]] std::string profileRecoveryWarningName(ProfileRecoveryWarning warning);
// "ProfileRecoveryWarning." followed by the name.
[[nodiscard]] std::string toString(ProfileRecoveryWarning warning);

// Passes each kind of warning on once: the same damaged leftover is met by every sweep, and
// one report of it is enough. A failing receiver never disturbs the sweep.
class ProfileRecoveryDiagnostics final {
public:
    using Receiver = std::function<void(ProfileRecoveryWarning)>;

    explicit ProfileRecoveryDiagnostics(Receiver onWarning);

    void report(ProfileRecoveryWarning warning) noexcept;

private:
    Receiver m_onWarning;
    std::set<ProfileRecoveryWarning> m_reported;
};

// The one instance of the process, reporting to crash reporting at warning level.
[[nodiscard]] ProfileRecoveryDiagnostics& processRecoveryDiagnostics();

} // namespace xbpanel
