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
        std::tie(data.increasedValue, data.decreasedValue, data.hint, data.tooltip, data.tapHint,
                 data.isButton, data.isSlider, data.isTextField, data.isHeader, data.isColumnHeader,
                 data.isImage, data.isEnabled, data.isSelected, data.isFocused, data.isToggled,
                 data.isChecked, data.isCheckStateMixed, data.isExpanded, data.isObscured,
                 data.isReadOnly, data.isContainer, data.scopesRoute,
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
    if (outer.clipInsets != EdgeInsets{} || outer.scopesRoute || inner.scopesRoute)
        return false;
    return !(clash(outer.label, inner.label) || clash(outer.value, inner.value) ||
             clash(outer.increasedValue, inner.increasedValue) ||
             clash(outer.decreasedValue, inner.decreasedValue) || clash(outer.hint, inner.hint) ||
             clash(outer.tooltip, inner.tooltip) || clash(outer.tapHint, inner.tapHint) ||
             clash(outer.isButton, inner.isButton) || clash(outer.isSlider, inner.isSlider) ||
             clash(outer.isTextField, inner.isTextField) || clash(outer.isHeader, inner.isHeader) ||
             clash(outer.isColumnHeader, inner.isColumnHeader) ||
             clash(outer.isImage, inner.isImage) || clash(outer.isEnabled, inner.isEnabled) ||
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
    fill(inner.tapHint, outer.tapHint);
    fill(inner.isButton, outer.isButton);
    fill(inner.isSlider, outer.isSlider);
    fill(inner.isTextField, outer.isTextField);
    fill(inner.isHeader, outer.isHeader);
    fill(inner.isColumnHeader, outer.isColumnHeader);
    fill(inner.isImage, outer.isImage);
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

// The texts shown below the box, in paint order, a node's name (its label, else its tooltip)
// standing for everything below it; what is kept from assistive technology names nothing.
void appendContentText(RenderObject& box, QString& text)
{
    box.visitChildrenForSemantics([&text](RenderObject& child) {
        const SemanticsData* data = child.semantics();
        const QString name =
            data ? (data->label.isEmpty() ? data->tooltip : data->label) : QString();
        const QString shown = (name.isEmpty() ? child.semanticsText() : name).trimmed();
        if (!shown.isEmpty()) {
            if (!text.isEmpty())
                text += u' ';
            text += shown;
        }
        if (name.isEmpty())
            appendContentText(child, text);
    });
}

// Names a button, heading, column header, check box or option that neither a label nor a tooltip
// names by the texts it shows, as a screen reader reads it out by its name. Its name is decided
// after any merge, so that a press region around a labelled node stays one node.
void nameByContent(RenderObject& box, SemanticsData& data)
{
    const bool named = data.isButton.value_or(false) || data.isHeader.value_or(false) ||
                       data.isColumnHeader.value_or(false) || data.isChecked || data.isToggled ||
                       data.isInMutuallyExclusiveGroup;
    if (!named || !data.label.isEmpty() || !data.tooltip.isEmpty() || data.excludesChildren)
        return;
    appendContentText(box, data.label);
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
    PipelineOwner* pipeline = root.owner();
    const std::optional<std::uint64_t> revision =
        pipeline ? std::optional(pipeline->semanticsRevision()) : std::nullopt;
    if (revision && revision == m_flushedRevision && &root == m_flushedRoot &&
        pipeline == m_flushedPipeline)
        return {};
    // The changes since the last flush are all at hand only if this tree took the last ones.
    const bool changesAtHand = pipeline && m_flushedRevision && &root == m_flushedRoot &&
                               pipeline == m_flushedPipeline &&
                               pipeline->semanticsChangesTakenAt() == *m_flushedRevision;
    std::unordered_set<RenderObject*> changes;
    if (pipeline) {
        changes = pipeline->takeSemanticsChanges();
        pipeline->keepSemanticsChanges();
    }
    m_flushedRoot = &root;
    m_flushedPipeline = pipeline;
    m_flushedRevision = revision;
    if (changesAtHand && !changes.empty()) {
        if (std::optional<SemanticsUpdate> update = rebuildAround(root, changes))
            return std::move(*update);
    }
    return rebuildAll(root);
}

SemanticsUpdate SemanticsOwner::rebuildAll(RenderObject& root)
{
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
    commit(pending, update, nullptr);
    m_idOfBox = std::move(pending.idOfBox);
    return update;
}

std::optional<SemanticsUpdate>
SemanticsOwner::rebuildAround(RenderObject& root, const std::unordered_set<RenderObject*>& changes)
{
    std::unordered_set<RenderObject*> starts;
    for (RenderObject* changed : changes) {
        bool inTree = false;
        RenderObject* start = rebuildStart(*changed, root, inTree);
        if (!inTree)
            continue;
        // A box whose meaning no node takes (a spinner kept from assistive technology, a page
        // under a dialog) repaints on every frame of its motion without changing the tree.
        if (!start && !reachedBySemantics(*changed, root))
            continue;
        if (!start)
            return std::nullopt;
        starts.insert(start);
    }
    // A start inside another's subtree is rebuilt with it.
    std::vector<RenderObject*> outermost;
    for (RenderObject* start : starts) {
        bool covered = false;
        for (RenderObject* above = start->parent(); above && !covered; above = above->parent()) {
            covered = starts.contains(above);
            if (above == &root)
                break;
        }
        if (!covered)
            outermost.push_back(start);
    }

    Pending pending;
    std::vector<int> replaced;
    for (RenderObject* start : outermost) {
        const int id = m_idOfBox.at(start);
        collectSubtree(id, replaced);
        const SemanticsData* data = start->semantics();
        // A start that now stands for another node changes the nodes above it too.
        if (!data || annotate(*start, *data, toRootOf(*start, root), pending)->id != id) {
            for (int created : pending.created)
                m_nodes.erase(created);
            return std::nullopt;
        }
    }

    SemanticsUpdate update;
    commit(pending, update, &replaced);
    const std::unordered_set<int> rebuilt(replaced.begin(), replaced.end());
    for (auto it = m_idOfBox.begin(); it != m_idOfBox.end();) {
        if (rebuilt.contains(it->second) && !pending.idOfBox.contains(it->first))
            it = m_idOfBox.erase(it);
        else
            ++it;
    }
    for (const auto& [box, id] : pending.idOfBox)
        m_idOfBox[box] = id;
    return update;
}

// The outermost box of the node nearest at or above the change; above that, while the node
// there has that one node as its only child, the outermost box of that node too, since whether
// the two merge depends on both.
RenderObject* SemanticsOwner::rebuildStart(RenderObject& changed, RenderObject& root,
                                           bool& inTree) const
{
    RenderObject* start = nullptr;
    int id = 0;
    bool climbing = true;
    for (RenderObject* at = &changed; at; at = at->parent()) {
        if (climbing) {
            const auto known = m_idOfBox.find(at);
            if (known != m_idOfBox.end() && known->second != id) {
                const SemanticsNode* above = node(known->second);
                const bool mayMerge = above && above->children.size() == 1 &&
                                      !above->data.isContainer && !above->data.scopesRoute;
                if (id == 0 || mayMerge)
                    id = known->second;
                else
                    climbing = false;
            }
            if (climbing && id != 0 && known != m_idOfBox.end())
                start = at;
        }
        if (at == &root) {
            inTree = true;
            return start == &root ? nullptr : start;
        }
    }
    inTree = false;
    return nullptr;
}

bool SemanticsOwner::reachedBySemantics(RenderObject& box, const RenderObject& root)
{
    for (RenderObject* at = &box; at != &root; at = at->parent()) {
        RenderObject* parent = at->parent();
        bool visited = false;
        parent->visitChildrenForSemantics(
            [&](RenderObject& child) { visited = visited || &child == at; });
        if (!visited)
            return false;
    }
    return true;
}

void SemanticsOwner::collectSubtree(int id, std::vector<int>& into) const
{
    into.push_back(id);
    if (const SemanticsNode* at = node(id))
        for (const SemanticsNode* child : at->children)
            collectSubtree(child->id, into);
}

QTransform SemanticsOwner::toRootOf(const RenderObject& box, const RenderObject& root)
{
    std::vector<const RenderObject*> chain;
    for (const RenderObject* at = &box; at != &root; at = at->parent())
        chain.push_back(at);
    QTransform toRoot;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        QTransform local;
        (*at)->parent()->applyPaintTransform(**at, local);
        toRoot = local * toRoot;
    }
    return toRoot;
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
            nameByContent(box, inner.data);
            pending.idOfBox[&box] = only->id;
            return only;
        }
    }
    SemanticsNode& node = nodeFor(box, pending);
    Pending::Next& next = pending.next[node.id];
    next.data = data;
    nameByContent(box, next.data);
    QRectF bounds = data.clipInsets.deflate(box.paintBounds());
    bounds.setSize(bounds.size().expandedTo(QSizeF()));
    next.rect = toRoot.mapRect(bounds);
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

void SemanticsOwner::commit(Pending& pending, SemanticsUpdate& update,
                            const std::vector<int>* replaced)
{
    // A kept node's old children may be among the nodes erased after this loop: their ids are
    // read while they still live.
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
    if (replaced) {
        for (int id : *replaced) {
            if (!pending.next.contains(id) && m_nodes.erase(id) > 0)
                update.removed.push_back(id);
        }
    } else {
        for (auto it = m_nodes.begin(); it != m_nodes.end();) {
            if (pending.next.contains(it->first)) {
                ++it;
                continue;
            }
            update.removed.push_back(it->first);
            it = m_nodes.erase(it);
        }
    }
    if (!update.removed.empty())
        m_nodesStamp = nextNodesStamp();
    if (!pending.created.empty() || !update.removed.empty())
        update.structureChanged = true;
    for (std::vector<int>* ids : {&update.removed, &update.labelChanged, &update.valueChanged,
                                  &update.selectionChanged, &update.factsChanged})
        std::sort(ids->begin(), ids->end());
}

} // namespace toolkit
