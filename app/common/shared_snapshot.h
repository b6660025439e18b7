#pragma once

#include <cstdint>
#include <memory>

namespace common {

template <typename T>
class SnapshotWriter;

// An immutable view of a value that one writer keeps changing: a large table published after
// every few changes. Snapshots of one publication share its storage. Two snapshots are equal
// when they are the same publication, or, across storages, when their values are equal.
template <typename T>
class SharedSnapshot final {
public:
    SharedSnapshot() : m_storage(std::make_shared<T>()) {}
    explicit SharedSnapshot(T value) : m_storage(std::make_shared<T>(std::move(value))) {}

    [[nodiscard]] const T& value() const { return *m_storage; }
    [[nodiscard]] const T& operator*() const { return *m_storage; }
    [[nodiscard]] const T* operator->() const { return m_storage.get(); }

    // Both share one storage. Their values are then equal only if they show one publication:
    // the writer publishes a new revision for every change readers are meant to see.
    [[nodiscard]] bool sharesStorage(const SharedSnapshot& other) const
    {
        return m_storage == other.m_storage;
    }
    [[nodiscard]] bool isSamePublication(const SharedSnapshot& other) const
    {
        return sharesStorage(other) && m_revision == other.m_revision;
    }

    friend bool operator==(const SharedSnapshot& a, const SharedSnapshot& b)
    {
        if (a.sharesStorage(b))
            return a.isSamePublication(b);
        return *a.m_storage == *b.m_storage;
    }

private:
    friend class SnapshotWriter<T>;
    SharedSnapshot(std::shared_ptr<T> storage, std::uint64_t revision)
        : m_storage(std::move(storage)), m_revision(revision)
    {}

    std::shared_ptr<T> m_storage;
    std::uint64_t m_revision = 0;
};

// The one writer of a published value. It changes its storage in place as long as nothing but
// the writer and the published snapshot holds it, so no reader sees a change before it is
// published; once a reader keeps a snapshot, the next change goes to a copy, so a snapshot
// somebody holds never changes. A steady stream of small changes to a table nobody keeps thus
// copies nothing. The writer may also keep private bookkeeping in the value and change it
// without publishing, as long as what readers look at stays the same. Main thread only.
template <typename T>
class SnapshotWriter final {
public:
    // The value to change; published is the snapshot readers see now. A snapshot the writer
    // did not publish (a seed, a reset from outside) becomes the value to change.
    [[nodiscard]] T& edit(const SharedSnapshot<T>& published)
    {
        const bool ours = m_storage && published.m_revision == m_revision &&
                          m_published.lock() == published.m_storage;
        if (!ours)
            m_storage = published.m_storage;
        const long holders = m_storage == published.m_storage ? 2 : 1;
        if (m_storage.use_count() > holders)
            m_storage = std::make_shared<T>(*m_storage);
        return *m_storage;
    }

    // A snapshot of the value as edited.
    [[nodiscard]] SharedSnapshot<T> publish()
    {
        m_published = m_storage;
        return SharedSnapshot<T>(m_storage, ++m_revision);
    }

private:
    std::shared_ptr<T> m_storage;
    std::weak_ptr<T> m_published;
    std::uint64_t m_revision = 0;
};

} // namespace common
