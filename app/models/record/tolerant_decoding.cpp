#include "app/models/record/tolerant_decoding.h"

namespace records {
namespace {

// Objects up to this size are records rather than maps: their entries are tested one at a
// time, because a record may need one field to accept another.
constexpr std::size_t kRecordSizedObject = 64;

// Builds the candidate document in place: each level's container in the working document
// holds the entries kept so far, entries under test are appended and taken back, and a test
// decodes the whole working document. Nothing after the container under test is present at
// any level, so every test sees exactly "the entries kept before, plus these".
class Pruner {
public:
    explicit Pruner(const JsonAcceptance& accepts) : m_accepts(accepts) {}

    PrunedJson run(const Json& object)
    {
        PrunedJson result{Json::object(), {}};
        m_document = Json::object();
        rebuild(object, m_document, {}, result.dropped);
        result.kept = std::move(m_document);
        return result;
    }

private:
    // Rebuilds source (an object or a list, known to be refused whole) into the empty slot.
    void rebuild(const Json& source, Json& slot, const std::string& path,
                 std::vector<std::string>& dropped)
    {
        const std::size_t size = source.size();
        if (source.is_array() || size > kRecordSizedObject) {
            pruneRange(source, slot, 0, size, true, path, dropped);
            return;
        }
        bool allWhole = true;
        for (std::size_t i = 0; i < size; ++i) {
            // After all earlier entries were kept whole, the last one completes the source.
            const bool refused = allWhole && i + 1 == size;
            allWhole = pruneRange(source, slot, i, i + 1, refused, path, dropped) && allWhole;
        }
    }

    // Keeps what it can of source's entries [begin, end) after those already in slot.
    // Answers whether every entry of the range was kept whole. With refused set, the slot
    // plus the whole range is already known to be refused.
    bool pruneRange(const Json& source, Json& slot, std::size_t begin, std::size_t end,
                    bool refused, const std::string& path, std::vector<std::string>& dropped)
    {
        if (begin == end)
            return true;
        if (!refused) {
            append(source, slot, begin, end);
            if (m_accepts(m_document))
                return true;
            takeBack(slot, end - begin);
        }
        if (end - begin == 1) {
            repairOne(source, slot, begin, path, dropped);
            return false;
        }
        const std::size_t middle = begin + (end - begin) / 2;
        const bool firstWhole = pruneRange(source, slot, begin, middle, false, path, dropped);
        // With the first half kept whole, the slot plus the second half is the document
        // just refused.
        pruneRange(source, slot, middle, end, firstWhole, path, dropped);
        return false;
    }

    // The entry at index, refused whole: rebuilt one level down when it is an object or a
    // list and something of it survives, else dropped under its own path. A rebuilt value is
    // accepted as it stands: it is the last candidate its level's tests accepted.
    void repairOne(const Json& source, Json& slot, std::size_t index, const std::string& path,
                   std::vector<std::string>& dropped)
    {
        const bool inObject = source.is_object();
        const auto& [key, value] = entry(source, index);
        const std::string entryPath = inObject ? (path.empty() ? key : path + "." + key)
                                               : path + "[" + std::to_string(index) + "]";
        if (value.is_object() || value.is_array()) {
            Json& child =
                appendEntry(slot, key, value.is_object() ? Json::object() : Json::array());
            std::vector<std::string> inner;
            rebuild(value, child, entryPath, inner);
            if (!child.empty()) {
                dropped.insert(dropped.end(), inner.begin(), inner.end());
                return;
            }
            takeBack(slot, 1);
        }
        dropped.push_back(entryPath);
    }

    struct EntryView {
        const std::string& key;
        const Json& value;
    };

    static EntryView entry(const Json& source, std::size_t index)
    {
        static const std::string kNoKey;
        if (source.is_object()) {
            const auto& pair = *(source.get_ref<const Json::object_t&>().begin() +
                                 static_cast<std::ptrdiff_t>(index));
            return {pair.first, pair.second};
        }
        return {kNoKey, source[index]};
    }

    static Json& appendEntry(Json& slot, const std::string& key, Json value)
    {
        if (slot.is_object())
            return slot.get_ref<Json::object_t&>().emplace_back(key, std::move(value)).second;
        return slot.get_ref<Json::array_t&>().emplace_back(std::move(value));
    }

    static void append(const Json& source, Json& slot, std::size_t begin, std::size_t end)
    {
        for (std::size_t i = begin; i < end; ++i) {
            const auto& [key, value] = entry(source, i);
            appendEntry(slot, key, value);
        }
    }

    static void takeBack(Json& slot, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (slot.is_object())
                slot.get_ref<Json::object_t&>().pop_back();
            else
                slot.get_ref<Json::array_t&>().pop_back();
        }
    }

    const JsonAcceptance& m_accepts;
    Json m_document;
};

} // namespace

PrunedJson pruneDamaged(const Json& object, const JsonAcceptance& accepts)
{
    if (!object.is_object())
        throw wrongKind("an object", object);
    return Pruner(accepts).run(object);
}

std::string damagedValuesMessage(std::string_view label, const std::vector<std::string>& dropped,
                                 std::string_view error)
{
    std::string message = "Discarded damaged ";
    message += label;
    message += " values ";
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        if (i > 0)
            message += ", ";
        message += dropped[i];
    }
    message += ": ";
    message += error;
    return message;
}

} // namespace records
