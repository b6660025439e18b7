/*
 * Runs the find panel's searches and replacements against a FindTarget and keeps the matches and
 * the current one. Small documents are searched on the spot; large ones are copied into a job for
 * a worker, whose result comes back through a coroutine. Each new search, large replace-all or
 * hide raises m_generation, and a job that returns with an older number is dropped. Results reach
 * the target and the listeners through adopt(). Edits reported to documentEdited() shift the known
 * matches at once and schedule a fresh search.
 */
#include "app/widgets/code_editor/find_controller.h"

#include "reactive/run_in_background.h"
#include "reactive/spawn.h"

#include <algorithm>

namespace code_editor {

namespace {

// Counts a surrogate pair once and a lone surrogate as one: a letter followed by an emoji outside
// the BMP is 3 units but 2 code points.
std::uint64_t codePointsOf(QStringView text)
{
    std::uint64_t count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        count += !(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate());
    return count;
}

} // namespace

FindController::FindController(FindTarget& target, reactive::TimerService& timers)
    : m_target(target), m_timers(timers)
{}

FindController::~FindController() = default;

bool FindController::isLarge() const
{
    return m_target.findDocument().length() >= kLargeDocumentUnits;
}

// Replacements go in with plain line feeds. replace() also takes the inserted length from this
// text, so it must measure the same string it inserts.
QString FindController::normalisedReplacement() const
{
    QString text = m_replacement;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void FindController::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    m_replacedEnd.reset();
    search();
}

void FindController::setReplacement(const QString& replacement)
{
    if (replacement == m_replacement)
        return;
    m_replacement = replacement;
    notifyListeners();
}

void FindController::toggleRegex()
{
    m_options.regex = !m_options.regex;
    // No notification is needed here, as search() notifies on each of its paths.
    search();
}

void FindController::toggleCaseSensitive()
{
    m_options.caseSensitive = !m_options.caseSensitive;
    search();
}

void FindController::toggleReplaceMode()
{
    m_replaceMode = !m_replaceMode;
    notifyListeners();
}

void FindController::open(bool replace)
{
    m_visible = true;
    m_replaceMode = replace;
    // Counts up even when the panel is already open, so a repeated request still shows as a
    // change.
    ++m_focusRequests;
    if (!m_query.isEmpty())
        search();
    else
        notifyListeners();
}

void FindController::hide()
{
    m_replaceMode = false;
    m_visible = false;
    // Whatever runs on a worker is cancelled with it.
    ++m_generation;
    // The dropped job returns without touching m_busy, so it has to be cleared here.
    m_busy = false;
    m_rerun.cancel();
    clearMatches();
    notifyListeners();
}

void FindController::clearMatches()
{
    m_matches = {};
    m_current = -1;
    m_target.showMatches({}, -1);
}

void FindController::search()
{
    // This search covers what the pending rerun was for.
    m_rerun.cancel();
    const std::uint64_t generation = ++m_generation;
    if (m_query.isEmpty()) {
        m_busy = false;
        clearMatches();
        notifyListeners();
        return;
    }
    const core::RopeBridge& document = m_target.findDocument();
    if (!isLarge()) {
        m_busy = false;
        adopt(document.search(m_query, m_options));
        return;
    }
    // Matches from the previous search stay in place until the worker's result is adopted.
    m_busy = true;
    notifyListeners();
    QCoro::Task<void> task = searchOnWorker(m_alive, this, workerJob(generation));
    reactive::spawn(std::move(task), "find search");
}

// Takes everything the worker needs by value or as a copy, so it never reads the controller or the
// live document. The generation later tells whether a newer request replaced this job, the version
// whether the text changed under it.
std::shared_ptr<FindController::WorkerJob> FindController::workerJob(std::uint64_t generation) const
{
    auto job = std::make_shared<WorkerJob>();
    job->generation = generation;
    job->version = m_target.findVersion();
    job->copy = m_target.findDocument().copy();
    job->query = m_query;
    job->replacement = normalisedReplacement();
    job->options = m_options;
    return job;
}

QCoro::Task<void> FindController::searchOnWorker(std::weak_ptr<Alive> alive, FindController* self,
                                                 std::shared_ptr<WorkerJob> job)
{
    core::TextMatches found = co_await reactive::runInBackground(
        [](std::shared_ptr<WorkerJob> job) { return job->copy->search(job->query, job->options); },
        job);
    // The order matters: self may be gone after the wait, so m_alive is checked before self is
    // read. A newer request owns m_busy by then, which is why a stale job leaves it alone.
    if (alive.expired() || self->m_generation != job->generation)
        co_return;
    self->m_busy = false;
    // An edit meanwhile has its own rerun coming; these offsets no longer fit.
    if (self->m_target.findVersion() != job->version) {
        self->notifyListeners();
        co_return;
    }
    self->adopt(std::move(found));
}

QCoro::Task<void> FindController::replaceAllOnWorker(std::weak_ptr<Alive> alive,
                                                     FindController* self,
                                                     std::shared_ptr<WorkerJob> job)
{
    const bool replaced = co_await reactive::runInBackground(
        [](std::shared_ptr<WorkerJob> job) {
            // Changes the job's own copy; the document sees nothing until the result is handed
            // over below.
            return job->copy->replaceAll(job->query, job->replacement, job->options) > 0;
        },
        job);
    if (alive.expired() || self->m_generation != job->generation)
        co_return;
    self->m_busy = false;
    // The document moved on meanwhile: the replaced copy would undo those edits.
    if (self->m_target.findVersion() == job->version && replaced)
        self->m_target.replaceWholeText(std::move(job->copy));
    // Runs whether or not the text was replaced, since the matches have to fit the document as it
    // now stands.
    self->search();
}

void FindController::adopt(core::TextMatches matches)
{
    m_matches = std::move(matches);
    const std::uint64_t selection = m_target.selectionStart();
    // After a Replace the search goes on from the end of the inserted text, never inside it.
    const std::uint64_t from =
        m_replacedEnd && *m_replacedEnd == selection ? *m_replacedEnd : selection;
    const auto& units = m_matches.units;
    int current = -1;
    // The units hold start and end in turn. With matches 4-7 and 20-23, a selection at 10 picks
    // index 1; one at 30 finds none after it and wraps to 0. Only the highlight changes here, the
    // selection stays where it is.
    for (std::size_t i = 0; i < units.size(); i += 2) {
        if (units[i] >= from) {
            current = int(i / 2);
            break;
        }
    }
    if (current < 0 && !units.empty())
        current = 0;
    m_current = current;
    m_target.showMatches(m_matches.units, m_current);
    notifyListeners();
}

// The index must be within the matches; callers check that there are some first. Unlike adopt(),
// this moves the editor's selection.
void FindController::select(int index)
{
    m_current = index;
    const auto& units = m_matches.units;
    m_target.selectMatch(units[std::size_t(index) * 2], units[std::size_t(index) * 2 + 1]);
    m_target.showMatches(units, m_current);
    notifyListeners();
}

void FindController::next()
{
    const int count = matchCount();
    if (count == 0)
        return;
    select((m_current + 1) % count);
}

void FindController::previous()
{
    const int count = matchCount();
    if (count == 0)
        return;
    // Adding count keeps the remainder from going negative: from 0 of 5 matches it gives 4, the
    // last.
    select((m_current + count - 1) % count);
}

void FindController::replace()
{
    if (m_current < 0 || m_current >= matchCount())
        return;
    const std::uint64_t start = m_matches.units[std::size_t(m_current) * 2];
    const std::uint64_t end = m_matches.units[std::size_t(m_current) * 2 + 1];
    const QString text = normalisedReplacement();
    // Replacing an empty match with nothing would change nothing and find the same match again, so
    // it steps on instead.
    if (start == end && text.isEmpty()) {
        next();
        return;
    }
    const std::uint64_t insertedEnd = start + std::uint64_t(text.size());
    m_replacedEnd = insertedEnd;
    m_target.replaceRange(start, end, text);
    // The caret goes behind the new text because adopt() picks the next match from the selection.
    // Replacing 10-13 with two units puts it at 12, so a match inside the replacement isn't taken
    // next.
    m_target.selectMatch(insertedEnd, insertedEnd);
    // Replacing goes on at once; waiting for the rerun after typing would stall each step.
    search();
}

void FindController::replaceAll()
{
    if (matchCount() == 0)
        return;
    const QString text = normalisedReplacement();
    const core::RopeBridge& document = m_target.findDocument();
    if (!isLarge()) {
        // The replacements are made in a copy and handed over as one whole-text edit, or not at
        // all when nothing matched.
        std::shared_ptr<core::RopeBridge> result = document.copy();
        if (result->replaceAll(m_query, text, m_options) > 0)
            m_target.replaceWholeText(std::move(result));
        search();
        return;
    }
    // A rerun firing during the job would raise the generation and so discard the replacement.
    m_rerun.cancel();
    const std::uint64_t generation = ++m_generation;
    m_busy = true;
    notifyListeners();
    QCoro::Task<void> task = replaceAllOnWorker(m_alive, this, workerJob(generation));
    reactive::spawn(std::move(task), "find replace all");
}

// The offset and the removed text describe the document before the edit, as the stored matches do.
// Replacing 10-12 with five units leaves a match at 8-10, drops 11-14 and moves 20-23 to 23-26.
void FindController::documentEdited(std::uint64_t offset, QStringView removed, QStringView inserted)
{
    if (!m_visible || m_query.isEmpty())
        return;
    // Matches clear of the edit move with it at once, so the highlights stay on their text;
    // the ones it touched are dropped. The search reruns once the typing pauses, as an edit
    // may also make or break matches elsewhere (always so for an expression).
    const std::uint64_t editEnd = offset + std::uint64_t(removed.size());
    const auto unitShift = std::int64_t(inserted.size()) - std::int64_t(removed.size());
    // Counted only when some match lies after the edit: a whole-text edit has none.
    std::optional<std::int64_t> pointShift;
    core::TextMatches shifted;
    int current = -1;
    for (std::size_t i = 0; i < m_matches.units.size(); i += 2) {
        const std::uint64_t start = m_matches.units[i];
        const std::uint64_t end = m_matches.units[i + 1];
        // A match that only touches the edit's edge is kept, but an empty one sitting exactly
        // there is dropped, as it can't be said to lie on either side.
        const bool before = end < offset || (end == offset && start < end);
        const bool after = start > editEnd || (start == editEnd && start < end);
        if (!before && !after)
            continue;
        // Dropped matches renumber the rest, so the current one is found again by its place in the
        // new list.
        if (int(i / 2) == m_current)
            current = int(shifted.units.size() / 2);
        const std::int64_t units = before ? 0 : unitShift;
        if (!before && !pointShift)
            pointShift = std::int64_t(codePointsOf(inserted)) - std::int64_t(codePointsOf(removed));
        // Code point offsets shift by their own amount, which differs from the units when the edit
        // holds surrogate pairs.
        const std::int64_t points = before ? 0 : *pointShift;
        shifted.units.push_back(std::uint64_t(std::int64_t(start) + units));
        shifted.units.push_back(std::uint64_t(std::int64_t(end) + units));
        shifted.codePoints.push_back(std::uint64_t(std::int64_t(m_matches.codePoints[i]) + points));
        shifted.codePoints.push_back(
            std::uint64_t(std::int64_t(m_matches.codePoints[i + 1]) + points));
    }
    m_matches = std::move(shifted);
    // If the edit dropped the current match, the first remaining one takes over, or -1 when none
    // is left.
    m_current = current >= 0 ? current : (m_matches.count() > 0 ? 0 : -1);
    m_target.showMatches(m_matches.units, m_current);
    notifyListeners();
    scheduleRerun();
}

// Each edit restarts the delay, so a run of typing ends in one search.
void FindController::scheduleRerun()
{
    // A Replace searches at once; only edits from elsewhere wait for the pause.
    if (m_rerun.isPending())
        m_rerun.cancel();
    m_rerun = m_timers.schedule(kRerunDelay, [this] { search(); });
}

} // namespace code_editor
