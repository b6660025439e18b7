#pragma once

#include "app/core/native/rope_bridge.h"
#include "app/widgets/code_editor/find_target.h"
#include "reactive/timer_service.h"
#include "toolkit/foundation/listenable.h"

#include <QCoroTask>
#include <QString>
#include <QStringView>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace code_editor {

// The search behind the find panel: the query and its options, the matches and the current
// one, moving between them and replacing. Documents of kLargeDocumentUnits or more are
// searched and replaced on a worker over a copy, so the UI thread never walks them. Listeners
// hear of every change of what the panel shows.
class FindController final : public toolkit::ChangeNotifier {
public:
    static constexpr std::uint64_t kLargeDocumentUnits = 0x20000;
    static constexpr std::chrono::milliseconds kRerunDelay{300};

    FindController(FindTarget& target, reactive::TimerService& timers);
    ~FindController() override;
    FindController(const FindController&) = delete;
    FindController& operator=(const FindController&) = delete;

    [[nodiscard]] const QString& query() const { return m_query; }
    [[nodiscard]] const QString& replacement() const { return m_replacement; }
    [[nodiscard]] bool regex() const { return m_options.regex; }
    [[nodiscard]] bool caseSensitive() const { return m_options.caseSensitive; }
    [[nodiscard]] bool visible() const { return m_visible; }
    [[nodiscard]] bool replaceMode() const { return m_replaceMode; }

    // The matches in code points, two per match (start, end), in document order.
    [[nodiscard]] const std::vector<std::uint64_t>& matches() const { return m_matches.codePoints; }
    [[nodiscard]] int matchCount() const { return int(m_matches.count()); }
    // The current match's index, or -1 when there is none.
    [[nodiscard]] int currentIndex() const { return m_current; }
    // Whether a search or a replace-all is running on a worker.
    [[nodiscard]] bool busy() const { return m_busy; }
    // Counts the requests to focus the query field, which the panel follows.
    [[nodiscard]] std::uint64_t focusRequests() const { return m_focusRequests; }

    // A new query forgets where the last replacement ended and searches again.
    void setQuery(const QString& query);
    void setReplacement(const QString& replacement);
    void toggleRegex();
    void toggleCaseSensitive();
    void toggleReplaceMode();

    // Shows the panel (asking for the query field's focus) in find or replace mode; searches
    // again when there is a query.
    void open(bool replace);
    // Leaves replace mode, hides the panel and drops the matches and their highlights.
    void hide();

    // Move to the next or previous match, wrapping around; nothing without matches.
    void next();
    void previous();
    // Replaces the current match; the search that follows goes on after the inserted text.
    // An empty match with an empty replacement is stepped over instead.
    void replace();
    // Replaces every match in one edit.
    void replaceAll();

    // The editor calls this after every edit of the document: offset in UTF-16 units, the
    // text it removed and the text it inserted there.
    void documentEdited(std::uint64_t offset, QStringView removed, QStringView inserted);

private:
    struct Alive {};

    void search();
    // What a worker needs, in one piece: the copy it works on and what to do with it.
    struct WorkerJob {
        std::uint64_t generation = 0;
        std::uint64_t version = 0;
        std::shared_ptr<core::RopeBridge> copy;
        QString query;
        QString replacement;
        core::TextSearchOptions options;
    };
    [[nodiscard]] std::shared_ptr<WorkerJob> workerJob(std::uint64_t generation) const;
    static QCoro::Task<void> searchOnWorker(std::weak_ptr<Alive> alive, FindController* self,
                                            std::shared_ptr<WorkerJob> job);
    static QCoro::Task<void> replaceAllOnWorker(std::weak_ptr<Alive> alive, FindController* self,
                                                std::shared_ptr<WorkerJob> job);
    void adopt(core::TextMatches matches);
    void select(int index);
    void clearMatches();
    void scheduleRerun();
    [[nodiscard]] bool isLarge() const;
    [[nodiscard]] QString normalisedReplacement() const;

    FindTarget& m_target;
    reactive::TimerService& m_timers;
    QString m_query;
    QString m_replacement;
    core::TextSearchOptions m_options;
    bool m_visible = false;
    bool m_replaceMode = false;
    core::TextMatches m_matches;
    int m_current = -1;
    // Where the text inserted by the last Replace ends, in units; the next search starts there.
    std::optional<std::uint64_t> m_replacedEnd;
    // Each search and replace-all takes a number; results of an older one are dropped.
    std::uint64_t m_generation = 0;
    bool m_busy = false;
    std::uint64_t m_focusRequests = 0;
    reactive::TimerHandle m_rerun;
    std::shared_ptr<Alive> m_alive = std::make_shared<Alive>();
};

} // namespace code_editor
