#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QPaintDevice;
class QPainter;

namespace toolkit {

class Layer;

// Repaint boundaries that stay as they were while something above them moves (the page under an
// opening menu or sheet, the list under a morphing search bar), drawn from images of their
// pixels: a frame repainted where the menu moved would otherwise replay the thousand boxes of the
// page beneath it in every frame of the motion, where one image draw gives the same pixels.
//
// A boundary (an offset layer) of many drawings is kept once it has been composed alike in the
// latest `kFramesStill` frames: the same layers below it, placed alike, under the same device
// transform. Only boundaries whose pixels an image gives back exactly are kept: they draw
// nothing but pictures and plain containers, and open with an opaque fill over the area kept,
// so that every kept pixel is opaque and what lies beneath never showed through. The image
// is painted only where a frame needs it, and where it was not painted before: it costs no more
// than composing the boundary there would. A boundary that changes, or is not composed in a
// frame, is let go of with its image, and every image at the end of a motion. The images stay
// within a budget of bytes, the least recently drawn dropped first.
//
// Used from the thread that paints; boundaries are offered to it only inside a `Scope`.
class KeptStillLayers final {
public:
    // How many frames alike a boundary must be composed in before it is drawn from an image.
    static constexpr int kFramesStill = 2;

    explicit KeptStillLayers(qsizetype maxBytes) : m_maxBytes(maxBytes) {}
    KeptStillLayers(const KeptStillLayers&) = delete;
    KeptStillLayers& operator=(const KeptStillLayers&) = delete;

    enum class Motion { GoesOn, Ended };
    // A frame is everything composed between the two; a frame may compose its parts one by one.
    void beginFrame();
    // Lets go of the boundaries the frame did not offer, and of all of them once motion ended.
    void endFrame(Motion motion);

    // While alive, the boundaries composed on this thread into the painter's device, whose
    // `devicePixels` hold what may be drawn, are offered to the kept layers.
    class Scope final {
    public:
        Scope(KeptStillLayers& kept, const QPainter& painter, const QRect& devicePixels);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Scope* m_outer;
        KeptStillLayers& m_kept;
        const QPaintDevice* m_device;
        QRect m_devicePixels;
        double m_devicePixelRatio;

        friend class KeptStillLayers;
    };

    // Whether the layer is offered to the kept layers: a boundary (an offset layer) composed
    // into the innermost scope's painter device.
    [[nodiscard]] static bool offers(const Layer& layer, const QPainter& painter);
    // Draws the layer from its kept image within the painter's clip, but where `hidden` says
    // what is drawn after it paints over opaquely (in device pixels), and returns true; or
    // returns false, having drawn nothing, when it must be composed as usual.
    static bool drawKept(const std::shared_ptr<Layer>& layer, QPainter& painter,
                         const std::function<QRegion()>& hidden);

    [[nodiscard]] int keptImages() const;
    [[nodiscard]] qsizetype keptBytes() const;
    // How many times a kept image was painted into: once for each frame whose needed part of it
    // had not been painted before.
    [[nodiscard]] long long rasterisations() const { return m_rasterisations; }

private:
    struct Seen {
        std::shared_ptr<const Layer> layer;
        QPointF offset;
        bool operator==(const Seen&) const = default;
    };
    struct Entry {
        std::shared_ptr<const Layer> layer;
        std::vector<Seen> seen;
        QTransform device;
        // The device pixels kept, where the boundary's opaque fill lies.
        QRect area;
        bool keepable = false;
        int framesAlike = 0;
        long long offeredIn = 0;
        long long drawnIn = 0;
        QImage image;
        // What of the image holds the boundary's pixels, in device pixels of the target.
        QRegion painted;
    };

    bool draw(const Scope& scope, const std::shared_ptr<Layer>& layer, QPainter& painter,
              const std::function<QRegion()>& hidden);
    void offer(Entry& entry, const Scope& scope, const QTransform& device);
    // Room for `bytes` more, made by letting go of the least recently drawn images but `entry`'s.
    [[nodiscard]] bool makeRoom(qsizetype bytes, const Entry& entry);
    void paintInto(Entry& entry, const QRegion& missing, const Scope& scope,
                   const QPainter& painter) const;

    qsizetype m_maxBytes;
    long long m_frame = 0;
    long long m_rasterisations = 0;
    std::unordered_map<const Layer*, Entry> m_entries;
};

} // namespace toolkit
