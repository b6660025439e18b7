#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QSet>
#include <QString>

#include <deque>

namespace widgets {

class FontPreviewLabelState;

// The labels of font families not yet shown in their own font, released one at a time after a
// frame in which nothing scrolls and no route moves, so that loading a font never stutters a
// scroll or a transition. A family once released shows at once wherever it appears again.
class FontPreviewQueue final {
public:
    // The queue of the whole run; tests make their own.
    [[nodiscard]] static FontPreviewQueue& shared();

    [[nodiscard]] bool isReleased(const QString& family) const { return m_shown.contains(family); }
    [[nodiscard]] bool isWaiting(const FontPreviewLabelState* label) const;

private:
    friend class FontPreviewLabelState;

    void enqueue(FontPreviewLabelState& label);
    void leave(FontPreviewLabelState& label);
    // After the next frame, the first label waiting is released if nothing moved around it.
    void releaseAfterFrame();
    void releaseFirst();

    std::deque<FontPreviewLabelState*> m_waiting;
    QSet<QString> m_shown;
    bool m_frameAsked = false;
    int m_request = 0;
};

// A font list entry drawn in the default font until its family is released, then with the
// family as its default text style.
class FontPreviewLabel final : public toolkit::StatefulComponent {
public:
    FontPreviewLabel(QString family, toolkit::ComponentPtr child, FontPreviewQueue* queue = nullptr,
                     toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_family(std::move(family)), m_child(std::move(child)),
          m_queue(queue)
    {}

    [[nodiscard]] const QString& family() const { return m_family; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] FontPreviewQueue& queue() const
    {
        return m_queue ? *m_queue : FontPreviewQueue::shared();
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QString m_family;
    toolkit::ComponentPtr m_child;
    FontPreviewQueue* m_queue;
};

class FontPreviewLabelState final : public toolkit::StateOf<FontPreviewLabel> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

protected:
    void initState() override;
    void didUpdateComponent(const toolkit::Component& old) override;
    void dispose() override;

private:
    friend class FontPreviewQueue;

    void waitIfHidden();
    [[nodiscard]] bool canRelease();
    void released() { setState(); }
};

} // namespace widgets
