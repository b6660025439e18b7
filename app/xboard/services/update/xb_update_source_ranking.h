#pragma once

#include "app/xboard/services/update/update_source_order.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace xbpanel {

class XbUpdateRegionLookup;
class XbUpdateSourceProbe;

// Each makes a fresh object for one use.
using XbUpdateRegionLookupFactory = std::function<std::unique_ptr<XbUpdateRegionLookup>()>;
using XbUpdateSourceProbeFactory = std::function<std::unique_ptr<XbUpdateSourceProbe>()>;

// The update dialog's road from an offered build to the mirrors its download tries: the
// user's country, the mirrors ordered by region, then those that really deliver a file first.
// Costs at most about three seconds for the country and three for the mirrors. Main thread
// only.
class XbUpdateSourceRanking final {
public:
    XbUpdateSourceRanking(XbUpdateRegionLookupFactory lookups, XbUpdateSourceProbeFactory probes,
                          MirrorShuffle shuffle = randomMirrorShuffle());
    ~XbUpdateSourceRanking();

    // Empty when the build offers no usable mirror or the ranking was cancelled.
    QCoro::Task<std::vector<std::string>> rank(xboard::AppUpdateModel update);
    // Ends the running lookup and probe; the dialog closed.
    void cancel();

    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace xbpanel
