#pragma once

#include <cstdint>
#include <optional>

namespace xbpanel {

class XbUpdateGate;

// The right to run the one update of the process.
class XbUpdateLease final {
public:
    XbUpdateLease(XbUpdateGate& gate, std::uint64_t id) : m_gate(&gate), m_id(id) {}
    // Frees the gate only while this is still its lease.
    void release() const;

private:
    XbUpdateGate* m_gate;
    std::uint64_t m_id;
};

// Keeps a second update out while one downloads or its installer runs: every downloader of a
// run shares the one its owner hands them. Main thread only.
class XbUpdateGate final {
public:
    [[nodiscard]] std::optional<XbUpdateLease> acquire();
    [[nodiscard]] bool isHeld() const { return m_current != 0; }

private:
    friend class XbUpdateLease;
    std::uint64_t m_current = 0;
    std::uint64_t m_lastId = 0;
};

} // namespace xbpanel
