#pragma once

#include "app/models/record/result.h"

#include <QFuture>
#include <QPromise>
#include <QString>
#include <QThreadPool>

#include <nlohmann/json.hpp>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// Preference values by key: a JSON object of texts, booleans, 64-bit integers and arrays.
using PreferenceValues = nlohmann::ordered_json;

// Keeps every preference in one JSON object file. Operations run one after another, in call
// order, on a worker thread of the store's own; a failed operation does not hold up the next.
// Each change writes the whole object through writeFileSafely, so a crash at any moment leaves
// the old or the new file, never a torn one.
//
// A file that exists but cannot be read as JSON fails every read and is never overwritten.
// Keys here are full keys: the namespace prefix included.
class AtomicFilePreferencesStore final {
public:
    static constexpr std::string_view kPrefix = "pelaxon.";

    explicit AtomicFilePreferencesStore(QString path);
    ~AtomicFilePreferencesStore();
    AtomicFilePreferencesStore(const AtomicFilePreferencesStore&) = delete;
    AtomicFilePreferencesStore& operator=(const AtomicFilePreferencesStore&) = delete;

    [[nodiscard]] const QString& path() const { return m_path; }

    // Each change resolves to false when the file could not be written; the file then keeps
    // its previous content.
    [[nodiscard]] QFuture<bool> setValue(std::string key, PreferenceValues value);
    [[nodiscard]] QFuture<bool> setValues(PreferenceValues values);
    [[nodiscard]] QFuture<bool> remove(std::string key);
    // Removes every key that starts with prefix.
    [[nodiscard]] QFuture<bool> clear(std::string prefix = std::string(kPrefix));
    // Every entry whose key starts with prefix, or why the file could not be read ("unreadable",
    // "malformed").
    [[nodiscard]] QFuture<records::Result<PreferenceValues>>
    getAll(std::string prefix = std::string(kPrefix));
    // Why the latest change queued before this call did not reach the file: the write's
    // failure (coded "disk_full" when the disk had no room), null when it did or when the file
    // could not be read.
    [[nodiscard]] QFuture<std::exception_ptr> lastWriteFailure();
    // Renames the file, unchanged, to a new name beside it so that the next read starts afresh.
    // Gives the new name (empty when there was no file), or why it could not ("move_failed").
    [[nodiscard]] QFuture<records::Result<QString>> moveAside();

private:
    // Queues a step on the worker. The future has no runnable attached, so a caller that
    // waits on it can never run the step on its own thread, out of turn.
    template <typename Step>
    auto enqueue(Step step) -> QFuture<decltype(step())>
    {
        using Result = decltype(step());
        auto promise = std::make_shared<QPromise<Result>>();
        QFuture<Result> future = promise->future();
        promise->start();
        m_worker.start([promise, step = std::move(step)]() mutable {
            promise->addResult(step());
            promise->finish();
        });
        return future;
    }

    records::Result<PreferenceValues> load();
    bool update(const std::function<void(PreferenceValues&)>& change);
    // The failure of a write, null on success.
    std::exception_ptr write(const std::string& text);

    QString m_path;
    // Touched only by operations on the worker.
    std::optional<PreferenceValues> m_cache;
    std::exception_ptr m_lastWriteFailure;
    QThreadPool m_worker;
};

} // namespace settings
