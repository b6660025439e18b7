#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

using ListenerId = std::uint64_t;

// Something that tells its listeners that it changed. A listener is removed by the id that
// adding it returned; removing an unknown id does nothing.
class Listenable {
public:
    virtual ~Listenable() = default;

    [[nodiscard]] virtual ListenerId addListener(std::function<void()> listener) = 0;
    virtual void removeListener(ListenerId id) = 0;
};

// The listeners of one notifier. Listeners added or removed while notifying take effect for the
// next notification, except that a removed listener is never called again.
class ListenerList final {
public:
    [[nodiscard]] ListenerId add(std::function<void()> listener);
    void remove(ListenerId id);
    void notify() const;
    [[nodiscard]] bool isEmpty() const;

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<std::function<void()>> callback;
    };
    std::vector<Entry> m_entries;
    ListenerId m_nextId = 1;
};

// A listenable that its owner fires by hand.
class ChangeNotifier : public Listenable {
public:
    [[nodiscard]] ListenerId addListener(std::function<void()> listener) override;
    void removeListener(ListenerId id) override;
    [[nodiscard]] bool hasListeners() const { return !m_listeners.isEmpty(); }

protected:
    void notifyListeners() const { m_listeners.notify(); }

private:
    ListenerList m_listeners;
};

// Owns one listener registration and removes it when destroyed or reset.
class ListenerSubscription final {
public:
    ListenerSubscription() = default;
    ListenerSubscription(Listenable& source, std::function<void()> listener);
    ListenerSubscription(ListenerSubscription&& other) noexcept;
    ListenerSubscription& operator=(ListenerSubscription&& other) noexcept;
    ListenerSubscription(const ListenerSubscription&) = delete;
    ListenerSubscription& operator=(const ListenerSubscription&) = delete;
    ~ListenerSubscription() { reset(); }

    void reset();
    [[nodiscard]] bool isActive() const { return m_source != nullptr; }

private:
    Listenable* m_source = nullptr;
    ListenerId m_id = 0;
};

} // namespace toolkit
