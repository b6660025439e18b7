#pragma once

#include "app/common/common_codes.h"
#include "app/models/core/init_params.h"
#include "app/models/record/coded_exception.h"

#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace common {

// The geo data files the core expects in its home folder.
inline constexpr std::array<std::string_view, 4> kGeoDataFiles = {"GEOIP.metadb", "GEOIP.dat",
                                                                  "GEOSITE.dat", "ASN.mmdb"};

// The data folder could not be made ready for the core.
class CoreHomeException final : public records::CodedException {
public:
    explicit CoreHomeException(const std::string& message)
        : CodedException(message, common::codes::kCoreHomeUnready, message, std::nullopt)
    {}
};

// Makes the data folder ready before the core is initialised: creates it with its parents
// when missing and copies each missing geo data file from assetDataDir (the program's
// "assets/data" folder); files already there are kept, since the core updates them itself.
// Returns the argument of "core.init" for that folder. A failure is logged as
// "Failed to initialize geo data: " and the error, and thrown as CoreHomeException before
// anything is sent to the core.
[[nodiscard]] models::InitParams prepareCoreHome(const QString& homeDir,
                                                 const QString& assetDataDir, std::int64_t version);

} // namespace common
