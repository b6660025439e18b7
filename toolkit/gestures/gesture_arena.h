#pragma once

#include "toolkit/gestures/pointer_event.h"

#include <map>
#include <vector>

namespace toolkit {

// A competitor for one pointer's gesture: told once whether it won or lost.
class GestureArenaMember {
public:
    virtual ~GestureArenaMember() = default;
    virtual void acceptGesture(PointerId pointer) = 0;
    virtual void rejectGesture(PointerId pointer) = 0;
};

enum class GestureDisposition { Accepted, Rejected };

class GestureArenaManager;

// A member's place in one pointer's arena, through which it declares itself winner or loser.
class GestureArenaEntry final {
public:
    GestureArenaEntry() = default;
    GestureArenaEntry(GestureArenaManager& arena, PointerId pointer, GestureArenaMember& member)
        : m_arena(&arena), m_pointer(pointer), m_member(&member)
    {}

    void resolve(GestureDisposition disposition) const;
    [[nodiscard]] PointerId pointer() const { return m_pointer; }

private:
    GestureArenaManager* m_arena = nullptr;
    PointerId m_pointer = 0;
    GestureArenaMember* m_member = nullptr;
};

// Decides which of the recognisers that saw a pointer go down gets its gesture. Members join
// while the down is dispatched; then the arena closes. A member may accept (the first to do so
// wins, though a win declared before closing waits for it) or reject itself; the last member
// standing wins. At the pointer's release the arena is swept: unless a member holds it open
// (a double tap waiting for its second tap), the earliest member, the deepest box, wins.
class GestureArenaManager final {
public:
    GestureArenaEntry add(PointerId pointer, GestureArenaMember& member);
    void close(PointerId pointer);
    void sweep(PointerId pointer);
    // Keeps the arena from resolving at the sweep until released.
    void hold(PointerId pointer);
    void release(PointerId pointer);
    // Leaves without being told the outcome: a member that is going away.
    void leave(PointerId pointer, GestureArenaMember& member);

    [[nodiscard]] bool isOpen(PointerId pointer) const { return m_arenas.contains(pointer); }

private:
    friend class GestureArenaEntry;

    struct Arena {
        std::vector<GestureArenaMember*> members;
        bool isOpen = true;
        bool isHeld = false;
        bool hasPendingSweep = false;
        GestureArenaMember* eagerWinner = nullptr;
    };

    void resolve(PointerId pointer, GestureArenaMember& member, GestureDisposition disposition);
    void tryToResolve(PointerId pointer);
    void resolveInFavorOf(PointerId pointer, GestureArenaMember& winner);

    std::map<PointerId, Arena> m_arenas;
};

} // namespace toolkit
