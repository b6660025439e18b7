#pragma once

#include "reactive/notifier.h"

#include <map>
#include <set>
#include <string>

namespace xbpanel {

// The names of the nodes being measured, by the home latency or a group test. Measurements
// may overlap on one node, so each name is counted and leaves the set when its last
// measurement ends. Main thread only.
class XbMeasuringNodesNotifier final : public reactive::Notifier<std::set<std::string>> {
public:
    void add(const std::string& name);
    // A name without a count, or a call after the holder went away, changes nothing.
    void remove(const std::string& name);

protected:
    std::set<std::string> build(reactive::Ref& ref) override;

private:
    std::map<std::string, int> m_counts;
};

extern const reactive::NotifierProvider<XbMeasuringNodesNotifier> xbMeasuringNodesProvider;

} // namespace xbpanel
