#pragma once

#include "lumiq_ui/lists/item_position.h"

#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/frame_scheduler.h"

#include <chrono>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lumiq {

// The entry animations of one hand-built list: an entry that appears runs its controller up from
// 0, an entry that goes runs it back down to 0 and is then forgotten, and an entry that comes
// back while leaving turns around from where it stands. Entries present from the start have no
// controller and show fully. Entries carry their place in the group; a leaving entry keeps the
// one it had while the others are placed again at once.
//
// Controllers are shared: a row built on one keeps it alive until the row leaves the tree, even
// after the entry is forgotten. Forgetting happens after the frame in which the exit ended, and
// then `onLeft` runs with the key.
template <typename K, typename Hash = std::hash<K>>
class EntryTransitions final {
public:
    using ControllerFactory = std::function<std::unique_ptr<toolkit::AnimationController>(
        toolkit::AnimationControllerOptions)>;

    EntryTransitions(toolkit::FrameScheduler& scheduler, ControllerFactory vsync,
                     std::function<void(const K&)> onLeft)
        : m_scheduler(scheduler), m_vsync(std::move(vsync)), m_onLeft(std::move(onLeft))
    {}
    ~EntryTransitions() { dispose(); }
    EntryTransitions(const EntryTransitions&) = delete;
    EntryTransitions& operator=(const EntryTransitions&) = delete;

    [[nodiscard]] bool isLeaving(const K& key) const { return m_leaving.contains(key); }

    [[nodiscard]] std::shared_ptr<toolkit::AnimationController> controllerOf(const K& key) const
    {
        const auto found = m_controllers.find(key);
        return found == m_controllers.end() ? nullptr : found->second;
    }

    [[nodiscard]] ItemPosition positionOf(const K& key) const
    {
        const auto found = m_positions.find(key);
        return found == m_positions.end() ? ItemPosition::Middle : found->second;
    }

    // Starts the entry's exit, from where it stands (fully shown without a controller).
    void leave(const K& key, std::chrono::milliseconds duration)
    {
        if (!m_leaving.insert(key).second)
            return;
        toolkit::AnimationController& controller = controllerFor(key, 1.0);
        controller.setDuration(duration);
        controller.reverse();
    }

    // Places the entries that are not leaving, in display order; `trailing` rows follow them in
    // the same group (an add row, say), so the last entry is not the group's end.
    void assignPositions(const std::vector<K>& keys, int trailing = 0)
    {
        std::vector<const K*> staying;
        for (const K& key : keys) {
            if (!isLeaving(key))
                staying.push_back(&key);
        }
        const int count = static_cast<int>(staying.size());
        for (int i = 0; i < count; ++i) {
            ItemPosition position = ItemPosition::Middle;
            if (count + trailing == 1)
                position = ItemPosition::StartAndEnd;
            else if (count + trailing == i + 1)
                position = ItemPosition::End;
            else if (i == 0)
                position = ItemPosition::Start;
            m_positions[*staying[static_cast<std::size_t>(i)]] = position;
        }
    }

    // Starts the transitions from the previous entries to the next and returns the entries to
    // show: the next ones, with each gone entry kept where it was.
    template <typename T, typename KeyOf>
    [[nodiscard]] static std::vector<T>
    sync(std::chrono::milliseconds duration, const KeyOf& keyOf, const std::vector<T>& next,
         const std::vector<T>& previous, EntryTransitions& transitions)
    {
        std::unordered_set<K, Hash> nextKeys;
        for (const T& entry : next)
            nextKeys.insert(keyOf(entry));
        std::vector<K> shown;
        std::unordered_set<K, Hash> shownKeys;
        for (const T& entry : previous) {
            K key = keyOf(entry);
            if (!transitions.isLeaving(key) && shownKeys.insert(key).second)
                shown.push_back(std::move(key));
        }
        for (const K& key : shown) {
            if (!nextKeys.contains(key))
                transitions.leave(key, duration);
        }
        std::unordered_set<K, Hash> entering;
        for (const T& entry : next) {
            K key = keyOf(entry);
            if (shownKeys.contains(key) || !entering.insert(key).second)
                continue;
            transitions.m_leaving.erase(key);
            toolkit::AnimationController& controller = transitions.controllerFor(key, 0.0);
            controller.setDuration(duration);
            controller.forward();
        }
        return merge(keyOf, next, previous);
    }

    // The next entries in their order, each run of previous entries that are gone placed right
    // before the surviving entry that followed it (at the end after the last survivor).
    template <typename T, typename KeyOf>
    [[nodiscard]] static std::vector<T> merge(const KeyOf& keyOf, const std::vector<T>& next,
                                              const std::vector<T>& previous)
    {
        std::unordered_set<K, Hash> nextKeys;
        for (const T& entry : next)
            nextKeys.insert(keyOf(entry));
        std::unordered_map<K, std::vector<const T*>, Hash> runs;
        std::vector<const T*> run;
        for (const T& entry : previous) {
            K key = keyOf(entry);
            if (!nextKeys.contains(key)) {
                run.push_back(&entry);
                continue;
            }
            if (!run.empty())
                runs[std::move(key)] = std::exchange(run, {});
        }
        std::vector<T> merged;
        merged.reserve(next.size() + runs.size() + run.size());
        for (const T& entry : next) {
            if (const auto found = runs.find(keyOf(entry)); found != runs.end()) {
                for (const T* gone : found->second)
                    merged.push_back(*gone);
                runs.erase(found);
            }
            merged.push_back(entry);
        }
        for (const T* gone : run)
            merged.push_back(*gone);
        return merged;
    }

    // Stops and lets go of every controller; nothing more is reported.
    void dispose()
    {
        for (auto& [key, controller] : m_controllers)
            controller->stop();
        m_controllers.clear();
        m_alive.reset();
    }

private:
    toolkit::AnimationController& controllerFor(const K& key, double start)
    {
        if (const auto found = m_controllers.find(key); found != m_controllers.end())
            return *found->second;
        toolkit::AnimationControllerOptions options;
        options.value = start;
        std::shared_ptr<toolkit::AnimationController> controller = m_vsync(options);
        toolkit::AnimationController* raw = controller.get();
        (void)controller->addStatusListener([this, key, raw] {
            if (raw->isDismissed() && m_leaving.erase(key) > 0)
                finishLeaving(key);
        });
        return *m_controllers.emplace(key, std::move(controller)).first->second;
    }

    void finishLeaving(const K& key)
    {
        std::shared_ptr<toolkit::AnimationController> controller = controllerOf(key);
        m_controllers.erase(key);
        // The status notification is still running on the controller: forget it only after
        // the frame.
        m_scheduler.addPostFrameCallback(
            [this, key, controller, alive = std::weak_ptr<const int>(m_alive)](toolkit::FrameTime) {
                (void)controller;
                if (alive.expired())
                    return;
                m_positions.erase(key);
                if (m_onLeft)
                    m_onLeft(key);
            });
        if (m_scheduler.phase() == toolkit::SchedulerPhase::Idle)
            m_scheduler.scheduleFrame();
    }

    toolkit::FrameScheduler& m_scheduler;
    ControllerFactory m_vsync;
    std::function<void(const K&)> m_onLeft;
    std::unordered_map<K, std::shared_ptr<toolkit::AnimationController>, Hash> m_controllers;
    std::unordered_set<K, Hash> m_leaving;
    std::unordered_map<K, ItemPosition, Hash> m_positions;
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

} // namespace lumiq
