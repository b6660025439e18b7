#pragma once

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/layer.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <variant>
#include <vector>

namespace toolkit {

class ContainerLayer;

// Re-draws into a canvas, in paint order, what a layer tree composes beneath one of its layers
// inside an area: the pixels that layer is composed over. Backdrop captures and magnifiers use it
// instead of composing the whole tree again.
//
// Containers reach the canvas lazily: their transform, effect and clip are applied only once
// something beneath them is drawn, so a subtree that draws nothing records nothing. Subtrees
// whose clip misses the area, fully transparent groups and pictures far from the area are passed
// over, except on the way down to the stop layer. Everything that reaches the canvas is also
// described in the drawn list; two replays with equal drawn lists drew the same retained
// pictures the same way, so whatever they produced can be kept.
class LayerReplay final {
public:
    // One value of a drawn list: a number, or a picture compared by identity.
    using Drawn = std::variant<double, std::shared_ptr<const DisplayList>>;

    struct Scope {
        // Where the replay starts. Its own transform and clip apply as any container's do, its
        // effect does not: its children are re-drawn as they look inside it.
        std::shared_ptr<const Layer> root;
        // From the coordinates root is placed in to the area's. The canvas is expected to draw in
        // the coordinates root is placed in already; the matrix only decides what is passed over
        // and how pictures are snapped.
        QTransform rootMatrix;
        // The layer the replay stops at: neither it nor anything composed after it is drawn.
        // Without one, all of root is drawn.
        const Layer* stop = nullptr;
        QRectF area;
        // Target pixels per unit of the area, to place pictures on whole pixels.
        double scale = 1.0;
    };

    // Sees every layer beneath root before the replay treats it. It returns true when it has
    // dealt with the layer through the replay (drawn a picture of its own, folded a cover, or
    // chosen to leave it out), false to let the replay draw it as usual.
    using Intercept = std::function<bool(const std::shared_ptr<Layer>& layer, LayerReplay& replay)>;

    LayerReplay(Canvas& canvas, std::vector<Drawn>& drawn, Scope scope, Intercept intercept = {});

    void run();

    // From the coordinates of the layer being visited to the area's.
    [[nodiscard]] const QTransform& matrix() const { return m_matrices.back(); }
    // Whether a rectangle in the visited layer's coordinates overlaps the area.
    [[nodiscard]] bool reaches(const QRectF& rect) const;
    // Draws a picture in the visited layer's coordinates, after the containers above it.
    void drawPicture(std::shared_ptr<const DisplayList> picture);

    // Whether a colour filling `rect` (visited layer's coordinates) would lie over the whole area
    // plainly: no rotation, no group effect between it and the area, no clip cutting into the
    // area. Such a colour can be folded instead of drawn.
    [[nodiscard]] bool canFoldCover(const QRectF& rect) const;
    // A colour over the whole area, blended over any cover already folded. It is painted only when
    // something is drawn after it; until then it stays out of the canvas and the drawn list.
    void foldCover(QColor color);
    // The cover folded since the last drawn picture, transparent when there is none.
    [[nodiscard]] QColor pendingCover() const;

private:
    struct Waiting {
        const Layer* layer = nullptr;
        std::optional<QTransform> own;
        bool isRoot = false;
        bool applied = false;
        int saves = 0;
    };

    void visit(const std::shared_ptr<Layer>& layer, bool isRoot);
    [[nodiscard]] bool enter(const Layer& layer, bool isRoot);
    void leave();
    void applyWaiting();
    void paintPendingCover();
    [[nodiscard]] QRectF areaIn(const QTransform& matrix) const;
    void record(double value) { m_drawn.push_back(value); }
    void record(const QTransform& matrix);

    Canvas& m_canvas;
    std::vector<Drawn>& m_drawn;
    Scope m_scope;
    Intercept m_intercept;
    std::unordered_set<const Layer*> m_path;
    std::vector<Waiting> m_waiting;
    // One more than the waiting records: the root matrix comes first.
    std::vector<QTransform> m_matrices;
    // The matrix the canvas draws in now: that of the deepest applied record.
    std::vector<QTransform> m_appliedMatrices;
    std::optional<QColor> m_pendingCover;
    bool m_stopped = false;
};

// The pixels that `root` composes beneath `layer` inside `area` (in the coordinates root is
// placed in), as an image of `scale` pixels per unit; transparent where nothing lies beneath.
[[nodiscard]] QImage replayBeneath(const std::shared_ptr<const Layer>& root, const Layer& layer,
                                   const QRectF& area, double scale);

} // namespace toolkit
