#pragma once

#include "toolkit/foundation/listenable.h"

#include <map>
#include <vector>

namespace toolkit {

// Notifies whenever any of its sources does. The sources must outlive it.
class MergedListenable final : public Listenable {
public:
    explicit MergedListenable(std::vector<Listenable*> sources);
    ~MergedListenable() override;

    [[nodiscard]] ListenerId addListener(std::function<void()> listener) override;
    void removeListener(ListenerId id) override;

private:
    std::vector<Listenable*> m_sources;
    // For each listener, its registration id in every source, in source order.
    std::map<ListenerId, std::vector<ListenerId>> m_registrations;
    ListenerId m_nextId = 1;
};

} // namespace toolkit
