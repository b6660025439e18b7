/*
 * Builds the start record from its defaults plus two values known only at run time, and folds a
 * record into one hash that agrees with its equality.
 */
#include "app/common/app_state.h"

#include "app/models/record/record_hash.h"

namespace common {

AppState AppState::initial(models::Brightness systemBrightness, std::int64_t version)
{
    AppState state;
    state.systemBrightness = systemBrightness;
    state.version = version;
    return state;
}

std::size_t AppState::hash() const
{
    using records::hashCombine;
    using records::hashValue;
    std::size_t seed = hashValue(init);
    // totalTraffic and systemUiOverlayStyleState are not mixed in, so records that differ only
    // there share a hash and equality must separate them. A part added here must be equal whenever
    // the records are.
    for (const std::size_t part :
         {hashValue(static_cast<int>(currentPageLabel)), packages.size(), hashValue(sortNum),
          hashValue(viewSize.width), hashValue(viewSize.height), hashValue(sideWidth),
          delayDataSource.size(), groups.size(), hashValue(static_cast<int>(systemBrightness)),
          hashValue(runTime), providers.size(), hashValue(localIp), requests.size(),
          hashValue(version), logs.size(), traffics.size(),
          hashValue(static_cast<int>(authorizedTunEnable)), hashValue(spareFlag),
          hashValue(static_cast<int>(coreStatus))})
        seed = hashCombine(seed, part);
    return seed;
}

} // namespace common
