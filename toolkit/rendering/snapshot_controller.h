#pragma once

#include "toolkit/foundation/listenable.h"

namespace toolkit {

// Decides whether a snapshot component shows a cached image of its child. Turning snapshots
// off, or clearing, drops the image; the next snapshot is taken afresh.
class SnapshotController final : public ChangeNotifier {
public:
    explicit SnapshotController(bool allowSnapshotting = false)
        : m_allowSnapshotting(allowSnapshotting)
    {}

    [[nodiscard]] bool allowSnapshotting() const { return m_allowSnapshotting; }
    void setAllowSnapshotting(bool allow)
    {
        if (allow == m_allowSnapshotting)
            return;
        m_allowSnapshotting = allow;
        notifyListeners();
    }
    void clear() { notifyListeners(); }

private:
    bool m_allowSnapshotting;
};

} // namespace toolkit
