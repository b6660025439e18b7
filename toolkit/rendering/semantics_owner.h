#pragma once

#include "toolkit/rendering/semantics_node.h"
#include "toolkit/rendering/semantics_update.h"

#include <QTransform>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace toolkit {

class PipelineOwner;
class RenderObject;

// Keeps the semantics tree of one render tree: every node with semantics data is a node, its
// nodes below are its children in paint order, and subtrees that boxes keep from assistive
// technology are left out. A plain annotation (not a container) around exactly one node merges
// into it when the two set no fact or text twice, so a component can add facts to what its
// child announces and replace its actions; where both set the same fact they stay two nodes.
//
// Nothing is kept until the first flush; after that each flush, run once per frame after paint,
// brings the tree up to date with the render tree and reports what changed. A flush after a frame
// in which the tree's pipeline heard of no change (no layout, repaint, new child or new meaning)
// keeps the tree as it is and reports nothing; otherwise only the nodes around the boxes that
// reported a change are built again, from the outermost box of the nearest node above each, and
// the whole tree only when such a change reaches the top-level nodes.
class SemanticsOwner final {
public:
    SemanticsOwner();
    ~SemanticsOwner();
    SemanticsOwner(const SemanticsOwner&) = delete;
    SemanticsOwner& operator=(const SemanticsOwner&) = delete;

    SemanticsUpdate flush(RenderObject& root);

    [[nodiscard]] const std::vector<SemanticsNode*>& roots() const { return m_roots; }
    [[nodiscard]] const SemanticsNode* node(int id) const;
    [[nodiscard]] std::size_t nodeCount() const { return m_nodes.size(); }
    // Changes whenever a node goes, and differs between owners: a node found while the stamp
    // had one value is still there while it has that value.
    [[nodiscard]] std::uint64_t nodesStamp() const { return m_nodesStamp; }
    // The node that stands for a box: the one node at or below it, else the nearest above it.
    [[nodiscard]] const SemanticsNode* nodeAround(RenderObject& box) const;

private:
    struct Pending;

    void collect(RenderObject& box, const QTransform& toRoot, std::vector<SemanticsNode*>& out,
                 Pending& pending);
    SemanticsNode* annotate(RenderObject& box, const SemanticsData& data, const QTransform& toRoot,
                            Pending& pending);
    SemanticsNode& nodeFor(const RenderObject& box, Pending& pending);
    [[nodiscard]] SemanticsUpdate rebuildAll(RenderObject& root);
    // Empty when the changes reach the top-level nodes, which only rebuildAll() settles.
    [[nodiscard]] std::optional<SemanticsUpdate>
    rebuildAround(RenderObject& root, const std::unordered_set<RenderObject*>& changes);
    // The box a change is rebuilt from, or null when only the whole tree would do.
    [[nodiscard]] RenderObject* rebuildStart(RenderObject& changed, RenderObject& root,
                                             bool& inTree) const;
    // Commits the pending nodes; of the others, those in `replaced` (every node when null) go.
    void commit(Pending& pending, SemanticsUpdate& update, const std::vector<int>* replaced);
    // Whether the walk that builds the tree reaches the box from the root; the box lies under it.
    [[nodiscard]] static bool reachedBySemantics(RenderObject& box, const RenderObject& root);
    void collectSubtree(int id, std::vector<int>& into) const;
    // The transform from the box to the root, composed as a rebuild from the root composes it.
    [[nodiscard]] static QTransform toRootOf(const RenderObject& box, const RenderObject& root);

    std::unordered_map<int, std::unique_ptr<SemanticsNode>> m_nodes;
    // Every annotating box of the last flush, merged ones included.
    std::unordered_map<const RenderObject*, int> m_idOfBox;
    std::vector<SemanticsNode*> m_roots;
    int m_nextId = 1;
    std::uint64_t m_nodesStamp;
    // The root, its pipeline and the pipeline's revision at the last rebuild.
    const RenderObject* m_flushedRoot = nullptr;
    const PipelineOwner* m_flushedPipeline = nullptr;
    std::optional<std::uint64_t> m_flushedRevision;
};

} // namespace toolkit
