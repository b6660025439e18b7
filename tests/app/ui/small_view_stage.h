/*
 * Builds a headless stage for testing small components and offers ways to look at the outcome. A
 * call to show wraps the child in theme, messages, clock, page activity and text measure, then
 * pumps once so that the tree can be read. Texts come from the render tree and components from the
 * element tree. Time moves only with the view's virtual clock, so a test that advances the view
 * moves the wall clock too.
 */
#pragma once

#include "app/ui/localizations_scope.h"
#include "app/ui/wall_clock_scope.h"

#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ui::testing {

// 2024-05-15T12:00:00Z: noon, so that the local date is the same in every time zone.
inline constexpr std::int64_t kStageEpochMs = 1'715'774'400'000;

// A small view at a given width under the kit's theme, English messages and a wall clock that
// starts at kStageEpochMs and moves with the view's virtual clock.
class SmallViewStage {
public:
    explicit SmallViewStage(QSizeF size = {640, 480}) : view(size) {}

    // The child gets a fixed width and keeps its own height. Align places it at the top left, so
    // the given width applies and not that of the view. It may be called again on the same stage
    // to replace the content.
    void show(toolkit::ComponentPtr child, double width = 400, bool pageActive = true)
    {
        const auto english = test_support::loadMessages(l10n::Locale{"en", {}, {}});
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::testing::kitTheme(),
            std::make_shared<l10n::LocalizationsScope>(
                l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(english),
                std::make_shared<WallClockScope>(
                    [this] { return nowMs(); },
                    std::make_shared<lumiq::PageActivityScope>(
                        pageActive,
                        std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<toolkit::Align>(
                            toolkit::ConstrainedBox::sized(width, std::nullopt, std::move(child)),
                            toolkit::Alignment::topLeft, std::nullopt, std::nullopt,
                            m_key.key())))))));
        view.pump();
    }

    // After the view has advanced by 31 seconds this reads 31'000 more than just before.
    [[nodiscard]] std::int64_t nowMs() { return kStageEpochMs + view.timers().now().count(); }

    // The texts laid out with some width, in paint order.
    [[nodiscard]] std::vector<QString> texts()
    {
        std::vector<QString> found;
        forEachParagraph([&found](const toolkit::RenderParagraph& paragraph) {
            found.push_back(paragraph.text().toPlainText());
        });
        return found;
    }
    // Returns the last paragraph whose whole text matches, or null when there is none. The pointer
    // belongs to the render tree, so fetch it again after another show.
    [[nodiscard]] const toolkit::RenderParagraph* paragraph(const QString& text)
    {
        const toolkit::RenderParagraph* found = nullptr;
        forEachParagraph([&](const toolkit::RenderParagraph& paragraph) {
            if (paragraph.text().toPlainText() == text)
                found = &paragraph;
        });
        return found;
    }
    // The components of type T below the stage, in tree order.
    template <typename T>
    [[nodiscard]] std::vector<const T*> all()
    {
        std::vector<const T*> found;
        // Starts at the keyed Align, so the wrappers above it are left out. The key has a context
        // only once show has run, so call show first.
        visitElements(*dynamic_cast<toolkit::Element*>(m_key.currentContext()),
                      [&found](toolkit::Element& element) {
                          if (const auto* component = dynamic_cast<const T*>(&element.component()))
                              found.push_back(component);
                      });
        return found;
    }

    toolkit::HeadlessView view;

private:
    void forEachParagraph(const std::function<void(const toolkit::RenderParagraph&)>& visit)
    {
        visitRenders(view.root().renderView(), [&visit](toolkit::RenderObject& object) {
            const auto* paragraph = dynamic_cast<const toolkit::RenderParagraph*>(&object);
            // A paragraph can exist in the tree and yet have been given no room. Skipping zero
            // widths is what makes a dropped text count as absent.
            if (paragraph && paragraph->size().width() > 0)
                visit(*paragraph);
        });
    }
    static void visitRenders(toolkit::RenderObject& at,
                             const std::function<void(toolkit::RenderObject&)>& visit)
    {
        // Visits a node before its children, so results come out parent first.
        visit(at);
        at.visitChildren([&visit](toolkit::RenderObject& child) { visitRenders(child, visit); });
    }
    static void visitElements(toolkit::Element& element,
                              const std::function<void(toolkit::Element&)>& visit)
    {
        // The element passed in is not visited itself, only what lies below it.
        element.visitChildren([&visit](toolkit::Element& child) {
            visit(child);
            visitElements(child, visit);
        });
    }

    toolkit::GlobalKey m_key;
};

} // namespace ui::testing
