#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// One call in a screen's file that looks a service up instead of taking it from the container.
struct ServiceLookup {
    std::string file; // relative to the source root, with '/'
    int line = 0;
    std::string accessor;

    friend bool operator==(const ServiceLookup&, const ServiceLookup&) = default;
};

// "app/views/x.cpp:3: calls presentation::dialogs(): screens take their services from the
// container".
[[nodiscard]] std::string describe(const ServiceLookup& lookup);

// Reads the screens' folders under `root` (app/ui, app/widgets, app/features, app/views and the
// panel's view models and pages) and answers every call of a service accessor, and every use of
// the installation mechanism, outside comments. Ordered by file, then line.
[[nodiscard]] std::vector<ServiceLookup> findServiceLookups(const std::filesystem::path& root);

// "app/providers/x.cpp:3: calls xbpanel::XboardConfig::current(): the composition root hands
// this on by reference".
[[nodiscard]] std::string describeRetired(const ServiceLookup& lookup);

// Reads every folder of app/ under `root` and answers each call (or definition) of an accessor
// the composition root replaced, and each installation of a service other than the logger and
// the crash reporter, the two that are still installed process-wide. Ordered by file, then line.
[[nodiscard]] std::vector<ServiceLookup> findRetiredLookups(const std::filesystem::path& root);

} // namespace layers
