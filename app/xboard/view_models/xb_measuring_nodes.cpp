/*
 * Publishes a set of names backed by a count per name; the set changes only when a count leaves or
 * reaches 0, so overlapping measurements cause one insert and one erase.
 */
#include "app/xboard/view_models/xb_measuring_nodes.h"

#include "reactive/ref.h"

namespace xbpanel {

const reactive::NotifierProvider<XbMeasuringNodesNotifier> xbMeasuringNodesProvider;

std::set<std::string> XbMeasuringNodesNotifier::build(reactive::Ref& ref)
{
    ref.onDispose([this] { m_counts.clear(); });
    m_counts.clear();
    return {};
}

void XbMeasuringNodesNotifier::add(const std::string& name)
{
    if (!isMounted())
        return;
    if (++m_counts[name] == 1)
        update([&](std::set<std::string> names) {
            names.insert(name);
            return names;
        });
}

void XbMeasuringNodesNotifier::remove(const std::string& name)
{
    const auto found = m_counts.find(name);
    if (!isMounted() || found == m_counts.end())
        return;
    // Two adds and one remove leave a count of 1, and the name stays.
    if (--found->second > 0)
        return;
    m_counts.erase(found);
    update([&](std::set<std::string> names) {
        names.erase(name);
        return names;
    });
}

} // namespace xbpanel
