#pragma once

#include "toolkit/rendering/semantics_node.h"
#include "toolkit/rendering/semantics_update.h"

#include <QTransform>

#include <memory>
#include <unordered_map>
#include <vector>

namespace toolkit {

class RenderObject;

// Keeps the semantics tree of one render tree: every node with semantics data is a node, its
// nodes below are its children in paint order, and subtrees that boxes keep from assistive
// technology are left out. A plain annotation (not a container) around exactly one node merges
// into it when the two set no fact or text twice, so a component can add facts to what its
// child announces and replace its actions; where both set the same fact they stay two nodes.
//
// Nothing is kept until the first flush; after that each flush, run once per frame after paint,
// rebuilds the tree from the render tree and reports what changed.
class SemanticsOwner final {
public:
    SemanticsOwner() = default;
    ~SemanticsOwner();
    SemanticsOwner(const SemanticsOwner&) = delete;
    SemanticsOwner& operator=(const SemanticsOwner&) = delete;

    SemanticsUpdate flush(RenderObject& root);

    [[nodiscard]] const std::vector<SemanticsNode*>& roots() const { return m_roots; }
    [[nodiscard]] const SemanticsNode* node(int id) const;
    [[nodiscard]] std::size_t nodeCount() const { return m_nodes.size(); }
    // The node that stands for a box: the one node at or below it, else the nearest above it.
    [[nodiscard]] const SemanticsNode* nodeAround(RenderObject& box) const;

private:
    struct Pending;

    void collect(RenderObject& box, const QTransform& toRoot, std::vector<SemanticsNode*>& out,
                 Pending& pending);
    SemanticsNode* annotate(RenderObject& box, const SemanticsData& data, const QTransform& toRoot,
                            Pending& pending);
    SemanticsNode& nodeFor(const RenderObject& box, Pending& pending);
    void commit(Pending& pending, SemanticsUpdate& update);

    std::unordered_map<int, std::unique_ptr<SemanticsNode>> m_nodes;
    // Every annotating box of the last flush, merged ones included.
    std::unordered_map<const RenderObject*, int> m_idOfBox;
    std::vector<SemanticsNode*> m_roots;
    int m_nextId = 1;
};

} // namespace toolkit
