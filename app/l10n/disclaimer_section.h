#pragma once

#include <string>
#include <vector>

namespace l10n {

class AppLocalizations;

struct DisclaimerSection {
    std::string title;
    std::string content;

    friend bool operator==(const DisclaimerSection&, const DisclaimerSection&) = default;
};

// The ten sections of the disclaimer, in the order the disclaimer page numbers them.
[[nodiscard]] std::vector<DisclaimerSection> disclaimerSections(const AppLocalizations& messages);

} // namespace l10n
