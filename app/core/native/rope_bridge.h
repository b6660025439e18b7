#pragma once

#include "app/core/core_codes.h"
#include "app/core/native/rope_text.h"
#include "app/models/record/coded_exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace core {

enum class EditorOpenErrorKind { NotFound, NotUtf8, Unreadable };

// Why a document could not be opened into a buffer.
class EditorOpenError final : public records::CodedException {
public:
    EditorOpenError(EditorOpenErrorKind kind, const std::string& message)
        : CodedException(message, codeOf(kind), message, std::nullopt), m_kind(kind)
    {}
    [[nodiscard]] EditorOpenErrorKind kind() const { return m_kind; }

private:
    static const records::CodeEntry& codeOf(EditorOpenErrorKind kind)
    {
        switch (kind) {
        case EditorOpenErrorKind::NotFound:
            return codes::kEditorFileNotFound;
        case EditorOpenErrorKind::NotUtf8:
            return codes::kEditorNotUtf8;
        case EditorOpenErrorKind::Unreadable:
            break;
        }
        return codes::kEditorUnreadable;
    }

    EditorOpenErrorKind m_kind;
};

// One foldable block: its first and last line.
struct NativeFoldRange {
    std::int32_t start = 0;
    std::int32_t end = 0;
    friend bool operator==(const NativeFoldRange&, const NativeFoldRange&) = default;
};

// One indentation guide: the lines it spans, its level (1 for the first indentation) and the
// columns of indentation before it.
struct GuideBlock {
    std::int32_t startLine = 0;
    std::int32_t endLine = 0;
    std::int32_t indentLevel = 0;
    std::int32_t leadingColumns = 0;
    friend bool operator==(const GuideBlock&, const GuideBlock&) = default;
};

// How a search reads its query: as a regular expression or as plain text, and whether case
// counts. Either way the pattern is multi-line, its dot does not match line breaks and its
// classes are not Unicode-aware.
struct TextSearchOptions {
    bool regex = false;
    bool caseSensitive = false;
};

// The matches of one search in text order, two offsets per match (start, end): counted in code
// points (a surrogate pair counts once), and the same ranges in UTF-16 units for the editor.
struct TextMatches {
    std::vector<std::uint64_t> codePoints;
    std::vector<std::uint64_t> units;
    [[nodiscard]] std::size_t count() const { return codePoints.size() / 2; }
    friend bool operator==(const TextMatches&, const TextMatches&) = default;
};

// The editable text of one open document. Offsets and lengths count UTF-16 code units, as the
// editor's own text does; lines end at "\n", and a "\r" before it is not part of the line.
// The text is held in shared pieces: copies, and ranges taken out or put back, share them.
// An offset or range outside the text fails with std::out_of_range.
class RopeBridge final {
public:
    [[nodiscard]] static std::shared_ptr<RopeBridge> fromText(QString text);
    // Decoded on a worker; bytes that are not UTF-8 fail with EditorOpenError NotUtf8.
    [[nodiscard]] static QCoro::Task<std::shared_ptr<RopeBridge>> fromBytes(QByteArray bytes);
    [[nodiscard]] static QCoro::Task<std::shared_ptr<RopeBridge>> openFile(QString path);

    // The whole text as one string: for small documents; a large one is read by lines and
    // slices, or encoded on a worker (toBytes).
    [[nodiscard]] QString text() const { return m_text.toString(); }
    [[nodiscard]] std::uint64_t length() const { return std::uint64_t(m_text.size()); }
    [[nodiscard]] std::uint64_t lineCount() const { return m_lineStarts.size(); }
    [[nodiscard]] QString line(std::uint64_t index) const;
    [[nodiscard]] std::uint64_t lineStart(std::uint64_t index) const;
    // Lines first up to, not including, end.
    [[nodiscard]] QStringList lines(std::uint64_t first, std::uint64_t end) const;
    [[nodiscard]] std::uint64_t lineOfOffset(std::uint64_t offset) const;
    [[nodiscard]] QString slice(std::uint64_t start, std::uint64_t end) const;
    // The same range sharing the buffer's pieces: a large one costs no copy of its text.
    [[nodiscard]] RopeText pieces(std::uint64_t start, std::uint64_t end) const;

    void insert(std::uint64_t offset, const RopeText& text);
    void remove(std::uint64_t start, std::uint64_t end);

    // Whether this text, with spliceLength units at spliceStart replaced by spliceText,
    // equals other's text; neither buffer changes.
    [[nodiscard]] bool equalsAfterSplice(const RopeBridge& other, std::uint64_t spliceStart,
                                         std::uint64_t spliceLength,
                                         const QString& spliceText) const;
    [[nodiscard]] std::shared_ptr<RopeBridge> copy() const;
    // The UTF-8 bytes, encoded on a worker from a snapshot so that editing may go on.
    [[nodiscard]] QCoro::Task<QByteArray> toBytes() const;

    // Blocks whose following lines are indented deeper; tabWidth counts a tab's columns.
    [[nodiscard]] QCoro::Task<std::vector<NativeFoldRange>> foldRanges(int tabWidth) const;
    // Guides of lines first to last (inclusive), clipped to them.
    [[nodiscard]] std::vector<GuideBlock> guideBlocks(std::uint64_t first, std::uint64_t last,
                                                      int tabWidth) const;
    // The bracket matching the one at offset (or just before it), if any.
    [[nodiscard]] std::optional<std::uint64_t> pairedOffset(std::uint64_t offset) const;
    // Every match of query. An empty query, a pattern that does not compile and a search that
    // runs into the matcher's limits all give no matches.
    [[nodiscard]] TextMatches search(const QString& query, const TextSearchOptions& options) const;
    // Replaces every match of query with replacement, taken as it is, in one pass; returns how
    // many were replaced. Where search gives no matches nothing changes.
    std::uint64_t replaceAll(const QString& query, const QString& replacement,
                             const TextSearchOptions& options);

    // The distinct words of the text, in order of first appearance, for completion.
    [[nodiscard]] QCoro::Task<QStringList> collectTokens() const;

    explicit RopeBridge(QString text);

private:
    void indexLines();
    void checkRange(std::uint64_t start, std::uint64_t end) const;

    RopeText m_text;
    std::vector<qsizetype> m_lineStarts;
};

} // namespace core
