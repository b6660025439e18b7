#pragma once

#include "toolkit/rendering/render_sliver.h"

#include <map>
#include <optional>
#include <vector>

namespace toolkit {

class RenderBox;

// What a lazily built sliver keeps on each child box.
struct SliverMultiBoxAdaptorParentData : ParentData {
    int index = 0;
    // Where the child starts, as a scroll offset in the sliver; unknown until laid out in place.
    std::optional<double> layoutOffset;
    // Set by the child's own subtree: keep the child (and its state) when it scrolls away.
    bool keepAlive = false;
    // The child is kept while away: neither laid out nor painted.
    bool keptAlive = false;
};

// Builds and drops the children of a lazily built sliver on its behalf, during its layout.
// The component tree implements it.
class SliverChildManager {
public:
    virtual ~SliverChildManager() = default;
    // Builds the child at `index` and gives it to the sliver with insertChild(); builds nothing
    // when there is no such index.
    virtual void createChild(int index) = 0;
    // Drops the child; the sliver forgets it with dropChildBox() in turn.
    virtual void removeChild(RenderBox& child) = 0;
    // The number of children, when known.
    [[nodiscard]] virtual std::optional<int> childCount() const = 0;
    // How far the sliver's content reaches, guessed from the children laid out so far.
    [[nodiscard]] virtual double estimateMaxScrollOffset(int firstIndex, int lastIndex,
                                                         double leadingScrollOffset,
                                                         double trailingScrollOffset) const;
};

// The base of slivers that show a run of box children of which only those near the viewport
// exist: the children before and after the cache area are dropped, or kept away when they ask
// to be kept alive, and rebuilt when they come back. Subclasses decide the run from the
// constraints in performLayout, with the calls below.
class RenderSliverMultiBoxAdaptor : public RenderSliver {
public:
    explicit RenderSliverMultiBoxAdaptor(SliverChildManager& manager) : m_manager(&manager) {}

    [[nodiscard]] SliverChildManager& childManager() const { return *m_manager; }

    // The children in place, in index order, without gaps; and those kept away.
    [[nodiscard]] const std::vector<RenderBox*>& children() const { return m_children; }
    [[nodiscard]] const std::map<int, RenderBox*>& keptAliveChildren() const { return m_keptAlive; }
    [[nodiscard]] static int indexOf(const RenderBox& child);
    [[nodiscard]] static std::optional<double> layoutOffsetOf(const RenderBox& child);

    // For the child manager: takes a built child (its parent data already says its index) or
    // lets it go.
    void insertChild(RenderBox& child);
    void dropChildBox(RenderBox& child);
    // A child's subtree now ends in another box, which takes the old one's place and data.
    void replaceChildBox(RenderBox& old, RenderBox& replacement);

    void visitChildren(const std::function<void(RenderObject&)>& visitor) override;
    void paint(PaintingContext& context, QPointF offset) override;
    [[nodiscard]] double childScrollOffset(const RenderObject& child) const override;

protected:
    void setupParentData(RenderObject& child) override;
    bool hitTestChildren(HitTestResult& result, QPointF position) override;

    // Makes the child at `index` exist and be in place (built, or brought back from the kept
    // ones), laid out under the constraints; null when there is no such index. Only the index
    // just before the first child or just after the last may be asked for, or any index when
    // there are no children.
    RenderBox* obtainChild(int index, const BoxConstraints& constraints);
    // Drops `leading` children from the start and `trailing` from the end: kept away when they
    // ask for it, else given back to the manager.
    void collectGarbage(int leading, int trailing);
    static void setLayoutOffset(RenderBox& child, double offset);
    // Places every child after layout, from its layout offset.
    void placeChildren();

private:
    void keepOrRemove(RenderBox& child);

    SliverChildManager* m_manager;
    std::vector<RenderBox*> m_children;
    std::map<int, RenderBox*> m_keptAlive;
};

} // namespace toolkit
