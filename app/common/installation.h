#pragma once

#include <atomic>
#include <cassert>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace common {

// How code that is handed nothing reaches a service of type T: the composition root installs
// its own for its lifetime, a test installs a fake the same way, and the service installed
// before comes back when the installation ends. Installations nest and end in reverse order;
// they are made and ended on the main thread. Other threads may read the slot (the logger is
// reached from workers); a service they still use must outlive its installation.
template <typename T>
class Installation final {
public:
    explicit Installation(T& service) : m_service(&service), m_previous(slot().exchange(&service))
    {}
    ~Installation()
    {
        [[maybe_unused]] T* const ending = slot().exchange(m_previous);
        assert(ending == m_service && "installations end in reverse order");
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // The installed service, or null.
    [[nodiscard]] static T* current() { return slot().load(); }

private:
    static std::atomic<T*>& slot()
    {
        static std::atomic<T*> service{nullptr};
        return service;
    }

    T* m_service;
    T* m_previous;
};

// The installed service. Reaching one that nobody installed is a programming error: it
// throws std::logic_error naming the type.
template <typename T>
[[nodiscard]] T& installed()
{
    T* service = Installation<T>::current();
    if (!service)
        throw std::logic_error(std::string("No service installed of type ") + typeid(T).name());
    return *service;
}

} // namespace common
