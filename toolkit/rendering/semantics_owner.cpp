#include "toolkit/rendering/semantics_owner.h"

#include "toolkit/rendering/pipeline_owner.h"
#include "toolkit/rendering/render_object.h"

#include <algorithm>
#include <atomic>
#include <tuple>
#include <unordered_set>

namespace toolkit {

namespace {

// Every fact but the label, the value and the selection, which are reported on their own. Held
// by reference: the tree compares every node's facts on each rebuild.
auto facts(const SemanticsData& data)
{
    return std::tuple_cat(
        std::tie(data.increasedValue, data.decreasedValue, data.hint, data.tooltip, data.isButton,
                 data.isSlider, data.isTextField, data.isHeader, data.isEnabled, data.isSelected,
                 data.isFocused, data.isToggled, data.isChecked, data.isCheckStateMixed,
                 data.isExpanded, data.isObscured, data.isReadOnly, data.isContainer,
                 data.isInMutuallyExclusiveGroup, data.maxValueLength, data.currentValueLength),
        std::make_tuple(bool(data.onTap), bool(data.onLongPress), bool(data.onIncrease),
                        bool(data.onDecrease), bool(data.onFocus),
                        bool(data.onDidGainAccessibilityFocus),
                        bool(data.onDidLoseAccessibilityFocus)));
}

template <typename T>
bool clash(const std::optional<T>& outer, const std::optional<T>& inner)
{
    return outer && inner && *outer != *inner;
}

bool clash(const QString& outer, const QString& inner)
{
    return !outer.isEmpty() && !inner.isEmpty();
}

// Whether an annotation can merge into the one node below it: no fact set on both sides with
// different meanings, and no text on both.
bool canMerge(const SemanticsData& outer, const SemanticsData& inner)
{
    return !(clash(outer.label, inner.label) || clash(outer.value, inner.value) ||
             clash(outer.increasedValue, inner.increasedValue) ||
             clash(outer.decreasedValue, inner.decreasedValue) || clash(outer.hint, inner.hint) ||
             clash(outer.tooltip, inner.tooltip) || clash(outer.isButton, inner.isButton) ||
             clash(outer.isSlider, inner.isSlider) || clash(outer.isTextField, inner.isTextField) ||
             clash(outer.isHeader, inner.isHeader) || clash(outer.isEnabled, inner.isEnabled) ||
             clash(outer.isSelected, inner.isSelected) || clash(outer.isFocused, inner.isFocused) ||
             clash(outer.isToggled, inner.isToggled) || clash(outer.isChecked, inner.isChecked) ||
             clash(outer.isCheckStateMixed, inner.isCheckStateMixed) ||
             clash(outer.isExpanded, inner.isExpanded) ||
             clash(outer.isObscured, inner.isObscured) ||
             clash(outer.isReadOnly, inner.isReadOnly) ||
             clash(outer.maxValueLength, inner.maxValueLength) ||
             clash(outer.currentValueLength, inner.currentValueLength) ||
             clash(outer.selectionBase, inner.selectionBase) ||
             clash(outer.selectionExtent, inner.selectionExtent));
}

template <typename T>
void fill(T& into, const T& from)
{
    if (!into)
        into = from;
}

void fill(QString& into, const QString& from)
{
    if (into.isEmpty())
        into = from;
}

// The component around another decides what an action does.
void override(std::function<void()>& inner, const std::function<void()>& outer)
{
    if (outer)
        inner = outer;
}

// Adds what only the outer annotation says (canMerge has ruled out any fact said twice), and
// lets its actions replace the inner ones.
void merge(SemanticsData& inner, const SemanticsData& outer)
{
    fill(inner.label, outer.label);
    fill(inner.value, outer.value);
    fill(inner.increasedValue, outer.increasedValue);
    fill(inner.decreasedValue, outer.decreasedValue);
    fill(inner.hint, outer.hint);
    fill(inner.tooltip, outer.tooltip);
    fill(inner.isButton, outer.isButton);
    fill(inner.isSlider, outer.isSlider);
    fill(inner.isTextField, outer.isTextField);
    fill(inner.isHeader, outer.isHeader);
    fill(inner.isEnabled, outer.isEnabled);
    fill(inner.isSelected, outer.isSelected);
    fill(inner.isFocused, outer.isFocused);
    fill(inner.isToggled, outer.isToggled);
    fill(inner.isChecked, outer.isChecked);
    fill(inner.isCheckStateMixed, outer.isCheckStateMixed);
    fill(inner.isExpanded, outer.isExpanded);
    fill(inner.isObscured, outer.isObscured);
    fill(inner.isReadOnly, outer.isReadOnly);
    inner.isInMutuallyExclusiveGroup =
        inner.isInMutuallyExclusiveGroup || outer.isInMutuallyExclusiveGroup;
    fill(inner.maxValueLength, outer.maxValueLength);
    fill(inner.currentValueLength, outer.currentValueLength);
    fill(inner.selectionBase, outer.selectionBase);
    fill(inner.selectionExtent, outer.selectionExtent);
    override(inner.onTap, outer.onTap);
    override(inner.onLongPress, outer.onLongPress);
    override(inner.onIncrease, outer.onIncrease);
    override(inner.onDecrease, outer.onDecrease);
    override(inner.onFocus, outer.onFocus);
    override(inner.onDidGainAccessibilityFocus, outer.onDidGainAccessibilityFocus);
    override(inner.onDidLoseAccessibilityFocus, outer.onDidLoseAccessibilityFocus);
}

// Stamps are drawn from one sequence so that no two owners, nor two states of one, share one.
std::uint64_t nextNodesStamp()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

std::vector<int> idsOf(const std::vector<SemanticsNode*>& nodes)
{
    std::vector<int> ids;
    ids.reserve(nodes.size());
    for (const SemanticsNode* node : nodes)
        ids.push_back(node->id);
    return ids;
}

} // namespace

struct SemanticsOwner::Pending {
    struct Next {
        SemanticsData data;
        QRectF rect;
        std::vector<SemanticsNode*> children;
    };
    std::unordered_map<const RenderObject*, int> idOfBox;
    std::unordered_map<int, Next> next;
    std::unordered_set<int> created;
};

SemanticsOwner::SemanticsOwner() : m_nodesStamp(nextNodesStamp()) {}

SemanticsOwner::~SemanticsOwner() = default;

SemanticsUpdate SemanticsOwner::flush(RenderObject& root)
{
    const PipelineOwner* pipeline = root.owner();
    const std::optional<std::uint64_t> revision =
        pipeline ? std::optional(pipeline->semanticsRevision()) : std::nullopt;
    if (revision && revision == m_flushedRevision && &root == m_flushedRoot &&
        pipeline == m_flushedPipeline)
        return {};
    m_flushedRoot = &root;
    m_flushedPipeline = pipeline;
    m_flushedRevision = revision;

    // Most frames keep the nodes of the last: room for them spares rehashing as they are met.
    Pending pending;
    pending.idOfBox.reserve(m_idOfBox.size());
    pending.next.reserve(m_nodes.size());
    std::vector<SemanticsNode*> roots;
    if (const SemanticsData* data = root.semantics())
        roots.push_back(annotate(root, *data, QTransform(), pending));
    else
        collect(root, QTransform(), roots, pending);

    SemanticsUpdate update;
    update.structureChanged = idsOf(roots) != idsOf(m_roots);
    m_roots = std::move(roots);
    for (SemanticsNode* node : m_roots)
        node->parent = nullptr;
    commit(pending, update);
    m_idOfBox = std::move(pending.idOfBox);
    return update;
}

const SemanticsNode* SemanticsOwner::node(int id) const
{
    const auto found = m_nodes.find(id);
    return found == m_nodes.end() ? nullptr : found->second.get();
}

const SemanticsNode* SemanticsOwner::nodeAround(RenderObject& box) const
{
    const SemanticsNode* below = nullptr;
    bool several = false;
    std::function<void(RenderObject&)> descend = [&](RenderObject& current) {
        if (several)
            return;
        const auto found = m_idOfBox.find(&current);
        if (found == m_idOfBox.end()) {
            current.visitChildrenForSemantics(descend);
            return;
        }
        several = below != nullptr;
        below = node(found->second);
    };
    descend(box);
    if (below && !several)
        return below;
    for (const RenderObject* above = box.parent(); above; above = above->parent()) {
        const auto found = m_idOfBox.find(above);
        if (found != m_idOfBox.end())
            return node(found->second);
    }
    return nullptr;
}

void SemanticsOwner::collect(RenderObject& box, const QTransform& toRoot,
                             std::vector<SemanticsNode*>& out, Pending& pending)
{
    box.visitChildrenForSemantics([&](RenderObject& child) {
        QTransform local;
        box.applyPaintTransform(child, local);
        const QTransform childToRoot = local * toRoot;
        if (const SemanticsData* data = child.semantics())
            out.push_back(annotate(child, *data, childToRoot, pending));
        else
            collect(child, childToRoot, out, pending);
    });
}

SemanticsNode* SemanticsOwner::annotate(RenderObject& box, const SemanticsData& data,
                                        const QTransform& toRoot, Pending& pending)
{
    std::vector<SemanticsNode*> children;
    if (!data.excludesChildren)
        collect(box, toRoot, children, pending);
    if (!data.isContainer && children.size() == 1) {
        SemanticsNode* only = children.front();
        Pending::Next& inner = pending.next.at(only->id);
        if (canMerge(data, inner.data)) {
            merge(inner.data, data);
            pending.idOfBox[&box] = only->id;
            return only;
        }
    }
    SemanticsNode& node = nodeFor(box, pending);
    Pending::Next& next = pending.next[node.id];
    next.data = data;
    next.rect = toRoot.mapRect(box.paintBounds());
    next.children = std::move(children);
    return &node;
}

SemanticsNode& SemanticsOwner::nodeFor(const RenderObject& box, Pending& pending)
{
    // A box keeps its node unless a box merged into it last time has taken the id this time.
    const auto known = m_idOfBox.find(&box);
    int id = 0;
    if (known != m_idOfBox.end() && !pending.next.contains(known->second))
        id = known->second;
    if (id == 0) {
        id = m_nextId++;
        auto node = std::make_unique<SemanticsNode>();
        node->id = id;
        m_nodes.emplace(id, std::move(node));
        pending.created.insert(id);
    }
    pending.idOfBox[&box] = id;
    pending.next[id];
    return *m_nodes.at(id);
}

void SemanticsOwner::commit(Pending& pending, SemanticsUpdate& update)
{
    for (auto it = m_nodes.begin(); it != m_nodes.end();) {
        if (pending.next.contains(it->first)) {
            ++it;
            continue;
        }
        update.removed.push_back(it->first);
        it = m_nodes.erase(it);
    }
    if (!update.removed.empty())
        m_nodesStamp = nextNodesStamp();
    for (auto& [id, next] : pending.next) {
        SemanticsNode& node = *m_nodes.at(id);
        for (SemanticsNode* child : next.children)
            child->parent = &node;
        if (!pending.created.contains(id)) {
            const SemanticsData& was = node.data;
            const SemanticsData& now = next.data;
            if (idsOf(node.children) != idsOf(next.children))
                update.structureChanged = true;
            if (was.label != now.label)
                update.labelChanged.push_back(id);
            if (was.value != now.value)
                update.valueChanged.push_back(id);
            if (was.selectionBase != now.selectionBase ||
                was.selectionExtent != now.selectionExtent)
                update.selectionChanged.push_back(id);
            if (facts(was) != facts(now))
                update.factsChanged.push_back(id);
        }
        node.data = std::move(next.data);
        node.rect = next.rect;
        node.children = std::move(next.children);
    }
    if (!pending.created.empty() || !update.removed.empty())
        update.structureChanged = true;
    for (std::vector<int>* ids : {&update.removed, &update.labelChanged, &update.valueChanged,
                                  &update.selectionChanged, &update.factsChanged})
        std::sort(ids->begin(), ids->end());
}

} // namespace toolkit
