/*
 * Settles which member gets a pointer's gesture, in an arena that the first add creates and that
 * is erased before the winner is told. Closing, leaving and rejecting can lead to tryToResolve,
 * which looks for a decision; an acceptance goes to resolveInFavorOf, and a sweep forces the
 * result. The callbacks run inside these calls, so a member may learn that it won before its own
 * resolve returns.
 */
#include "toolkit/gestures/gesture_arena.h"

#include <algorithm>

namespace toolkit {

void GestureArenaEntry::resolve(GestureDisposition disposition) const
{
    // A default-constructed entry belongs to no arena, so resolving it does nothing.
    if (m_arena)
        m_arena->resolve(m_pointer, *m_member, disposition);
}

GestureArenaEntry GestureArenaManager::add(PointerId pointer, GestureArenaMember& member)
{
    m_arenas[pointer].members.push_back(&member);
    return GestureArenaEntry(*this, pointer, member);
}

void GestureArenaManager::close(PointerId pointer)
{
    const auto arena = m_arenas.find(pointer);
    if (arena == m_arenas.end())
        return;
    arena->second.isOpen = false;
    tryToResolve(pointer);
}

void GestureArenaManager::sweep(PointerId pointer)
{
    const auto found = m_arenas.find(pointer);
    if (found == m_arenas.end())
        return;
    Arena& arena = found->second;
    if (arena.isHeld) {
        arena.hasPendingSweep = true;
        return;
    }
    // Copied and erased before anyone is told, so a callback that resolves or leaves for this
    // pointer finds no arena and cannot disturb the loop.
    const std::vector<GestureArenaMember*> members = arena.members;
    m_arenas.erase(found);
    if (members.empty())
        return;
    members.front()->acceptGesture(pointer);
    for (std::size_t i = 1; i < members.size(); ++i)
        members[i]->rejectGesture(pointer);
}

void GestureArenaManager::hold(PointerId pointer)
{
    if (const auto arena = m_arenas.find(pointer); arena != m_arenas.end())
        arena->second.isHeld = true;
}

void GestureArenaManager::release(PointerId pointer)
{
    const auto arena = m_arenas.find(pointer);
    if (arena == m_arenas.end())
        return;
    arena->second.isHeld = false;
    if (arena->second.hasPendingSweep)
        sweep(pointer);
}

void GestureArenaManager::leave(PointerId pointer, GestureArenaMember& member)
{
    const auto arena = m_arenas.find(pointer);
    if (arena == m_arenas.end())
        return;
    std::erase(arena->second.members, &member);
    if (arena->second.eagerWinner == &member)
        arena->second.eagerWinner = nullptr;
    // An open arena may still gain members, so one left alone in it has not won yet.
    if (!arena->second.isOpen)
        tryToResolve(pointer);
}

void GestureArenaManager::resolve(PointerId pointer, GestureArenaMember& member,
                                  GestureDisposition disposition)
{
    const auto found = m_arenas.find(pointer);
    if (found == m_arenas.end())
        return;
    Arena& arena = found->second;
    if (std::find(arena.members.begin(), arena.members.end(), &member) == arena.members.end())
        return;
    if (disposition == GestureDisposition::Rejected) {
        // Removed before being told, so a second resolve made from its rejectGesture returns at
        // the membership check.
        std::erase(arena.members, &member);
        if (arena.eagerWinner == &member)
            arena.eagerWinner = nullptr;
        member.rejectGesture(pointer);
        if (!arena.isOpen)
            tryToResolve(pointer);
        return;
    }
    if (arena.isOpen) {
        // The first claim is kept: if A and then B accept while the arena is open, A wins at the
        // close unless it withdraws.
        if (!arena.eagerWinner)
            arena.eagerWinner = &member;
        return;
    }
    resolveInFavorOf(pointer, member);
}

void GestureArenaManager::tryToResolve(PointerId pointer)
{
    const auto found = m_arenas.find(pointer);
    if (found == m_arenas.end())
        return;
    Arena& arena = found->second;
    // A sole survivor wins without having asked: of three members, two rejections hand the gesture
    // to the third. With several left and no claim, the arena stays for a later claim or the
    // sweep.
    if (arena.members.size() == 1) {
        GestureArenaMember* winner = arena.members.front();
        m_arenas.erase(found);
        winner->acceptGesture(pointer);
    } else if (arena.members.empty()) {
        m_arenas.erase(found);
    } else if (arena.eagerWinner) {
        resolveInFavorOf(pointer, *arena.eagerWinner);
    }
}

void GestureArenaManager::resolveInFavorOf(PointerId pointer, GestureArenaMember& winner)
{
    const auto found = m_arenas.find(pointer);
    const std::vector<GestureArenaMember*> members = found->second.members;
    m_arenas.erase(found);
    // Losers hear first, so they can give up their state before the winner acts; sweep uses the
    // opposite order.
    for (GestureArenaMember* member : members) {
        if (member != &winner)
            member->rejectGesture(pointer);
    }
    winner.acceptGesture(pointer);
}

} // namespace toolkit
