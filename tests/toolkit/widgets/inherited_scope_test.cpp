/*
 * Checks how values provided by a scope reach the elements below it, and when a change rebuilds
 * them. Probes count their builds or record what they looked up, while the tests swap the scope's
 * data, change media facts or move an element by its global key. Each change goes through
 * setContent or setMediaFacts and takes effect in the pump after it. Several tests reuse the same
 * component objects between frames, so that a rebuild can come only from a dependency or a move
 * and not from a new component.
 */
#include "toolkit/host/headless_view.h"
#include "toolkit/painting/color.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/foreground_scope.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"

#include "tests/toolkit/widgets/probes.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using testing::BuildProbe;

// A theme-like scope that notifies whenever it gets a different data object, even an equal one.
struct Palette {
    Color accent;
};

class PaletteScope final : public InheritedComponent {
public:
    PaletteScope(std::shared_ptr<const Palette> palette, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_palette(std::move(palette))
    {}

    // The reference is good only while the scope keeps its palette, and the pointer given to the
    // constructor must not be null.
    [[nodiscard]] const Palette& palette() const { return *m_palette; }
    bool updateShouldNotify(const InheritedComponent& old) const override
    {
        // Compares addresses, not colours. The cast relies on the old component being a
        // PaletteScope too, which holds when one scope replaces another in the same element.
        return static_cast<const PaletteScope&>(old).m_palette != m_palette;
    }

private:
    std::shared_ptr<const Palette> m_palette;
};

TEST(InheritedScope, NotifiesDependantsExactlyWhenItsPredicateSays)
{
    HeadlessView view({100, 100});
    int dependantBuilds = 0;
    int readerBuilds = 0;
    const auto dependant = std::make_shared<BuildProbe>([&](BuildContext& context) {
        ++dependantBuilds;
        EXPECT_NE(context.dependOnInherited<PaletteScope>(), nullptr);
    });
    // Reading without depending never rebuilds the reader.
    const auto reader = std::make_shared<BuildProbe>([&](BuildContext& context) {
        ++readerBuilds;
        EXPECT_NE(context.findInherited<PaletteScope>(), nullptr);
    });
    // Made once and passed to each scope, so replacing the scope does not by itself rebuild the
    // probes. With a new body per call the counts would rise every time.
    const auto body = Flex::column({dependant, reader});
    auto palette = std::make_shared<const Palette>(Palette{Color(0xFF0000FF)});
    const auto show = [&](std::shared_ptr<const Palette> next) {
        view.setContent(std::make_shared<PaletteScope>(std::move(next), body));
        view.pump();
    };

    show(palette);
    EXPECT_EQ(dependantBuilds, 1);
    show(palette);
    EXPECT_EQ(dependantBuilds, 1);
    // An equal value in a new object still notifies: the predicate compares identity.
    show(std::make_shared<const Palette>(*palette));
    EXPECT_EQ(dependantBuilds, 2);
    // Three scopes have been shown and the reader was built only for the first, so findInherited
    // left no dependency behind.
    EXPECT_EQ(readerBuilds, 1);
}

TEST(InheritedScope, MediaScopeRebuildsOnlyTheDependantsOfTheChangedAspect)
{
    HeadlessView view({100, 100});
    int sizeBuilds = 0;
    int textScaleBuilds = 0;
    int allBuilds = 0;
    view.setContent(Flex::column({
        std::make_shared<BuildProbe>([&](BuildContext& context) {
            ++sizeBuilds;
            (void)MediaScope::sizeOf(context);
        }),
        std::make_shared<BuildProbe>([&](BuildContext& context) {
            ++textScaleBuilds;
            (void)MediaScope::textScaleOf(context);
        }),
        std::make_shared<BuildProbe>([&](BuildContext& context) {
            ++allBuilds;
            (void)MediaScope::maybeOf(context);
        }),
    }));
    // The first frame brings each counter to 1, the base for the totals below.
    view.pump();

    // The counts are running totals, not builds per step, so reordering or inserting a step
    // changes the numbers of those after it.
    struct Step {
        const char* name;
        std::function<void(MediaFacts&)> change;
        int sizeBuilds;
        int textScaleBuilds;
        int allBuilds;
    };
    // The resize takes the size probe from 1 to 2 and leaves text scale at 1. The keyboard inset
    // belongs to neither, so only the probe that reads all the facts goes from 3 to 4. Equal facts
    // rebuild nobody.
    const Step steps[] = {
        {"resize",
         [](MediaFacts& facts) {
             facts.size = {200, 100};
         },
         2, 1, 2},
        {"text scale", [](MediaFacts& facts) { facts.textScale = 1.5; }, 2, 2, 3},
        {"keyboard", [](MediaFacts& facts) { facts.viewInsets.bottom = 300; }, 2, 2, 4},
        {"same facts again", [](MediaFacts&) {}, 2, 2, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Starts from the facts now in force, so changes add up: the text scale step keeps the
        // width of 200 set before it. Starting from fresh facts would change the size back and
        // rebuild its probe.
        MediaFacts facts = view.root().mediaFacts();
        step.change(facts);
        view.setMediaFacts(facts);
        view.pump();
        EXPECT_EQ(sizeBuilds, step.sizeBuilds);
        EXPECT_EQ(textScaleBuilds, step.textScaleBuilds);
        EXPECT_EQ(allBuilds, step.allBuilds);
    }
}

// An element remembers a scope type it found nowhere above until it moves: moved under such a
// scope, even before its old parent updates, it finds the scope; moved away, it finds none.
TEST(InheritedScope, ALookupThatFoundNoScopeFindsOneOnceItsElementMovesUnderIt)
{
    HeadlessView view({100, 100});
    GlobalKey key;
    std::vector<const PaletteScope*> found;
    const auto palette = std::make_shared<const Palette>(Palette{Color(0xFF0000FF)});
    // The scope comes first, so that moving in takes the element from a parent not yet updated.
    const auto show = [&](bool underScope) {
        // A new probe on every call makes it build in each frame, so found gains one entry per
        // show. The shared key keeps it the same element.
        const auto probe = std::make_shared<BuildProbe>(
            [&](BuildContext& context) {
                found.push_back(context.dependOnInherited<PaletteScope>());
            },
            key.key());
        view.setContent(Flex::row({
            std::make_shared<PaletteScope>(palette,
                                           std::make_shared<Align>(underScope ? probe : nullptr)),
            std::make_shared<Padding>(EdgeInsets::all(1), underScope ? nullptr : probe),
        }));
        view.pump();
    };

    show(false);
    // Repeats the lookup in the same place, where the remembered miss answers. The move after it
    // must then discard that answer, or found[2] would be null.
    show(false);
    show(true);
    show(false);
    ASSERT_EQ(found.size(), 4U);
    EXPECT_EQ(found[0], nullptr);
    EXPECT_EQ(found[1], nullptr);
    EXPECT_NE(found[2], nullptr);
    EXPECT_EQ(found[3], nullptr);
}

// Reads the palette above only when told its dependencies changed, and shows what it read.
class CachedPaletteReader final : public StatefulComponent {
public:
    // Keeps the address of the caller's vector, which has to outlive the component and its state.
    CachedPaletteReader(std::vector<Color>& shown, Key key)
        : StatefulComponent(std::move(key)), m_shown(&shown)
    {}

    [[nodiscard]] std::unique_ptr<State> createState() const override;
    [[nodiscard]] std::vector<Color>& shown() const { return *m_shown; }

private:
    std::vector<Color>* m_shown;
};

class CachedPaletteReaderState final : public StateOf<CachedPaletteReader> {
public:
    ComponentPtr build(BuildContext&) override
    {
        // Shows the stored colour without looking at the scope, so a missed dependency notice
        // would appear here as the old colour.
        component().shown().push_back(m_accent);
        return ConstrainedBox::sized(10, 10);
    }

protected:
    // Runs before the first build as well as after a change, so m_accent is already set when build
    // first uses it. With no scope above, it falls back to a default colour.
    void didChangeDependencies() override
    {
        const auto* scope = context().dependOnInherited<PaletteScope>();
        m_accent = scope ? scope->palette().accent : Color();
    }

private:
    Color m_accent;
};

// Defined here and not in the class because the state type must be complete before it can be
// created.
std::unique_ptr<State> CachedPaletteReader::createState() const
{
    return std::make_unique<CachedPaletteReaderState>();
}

TEST(InheritedScope, AnElementTakenFromItsPlaceByItsKeyReadsTheScopesWhereItLands)
{
    HeadlessView view({100, 100});
    GlobalKey key;
    std::vector<Color> shown;
    const auto red = std::make_shared<const Palette>(Palette{Color(0xFFFF0000)});
    const auto blue = std::make_shared<const Palette>(Palette{Color(0xFF0000FF)});
    // Red comes first, so that moving there takes the element from under blue, not yet updated.
    const auto show = [&](bool underRed) {
        const auto reader = std::make_shared<CachedPaletteReader>(shown, key.key());
        view.setContent(Flex::row({
            std::make_shared<PaletteScope>(red,
                                           std::make_shared<Align>(underRed ? reader : nullptr)),
            std::make_shared<PaletteScope>(blue,
                                           std::make_shared<Align>(underRed ? nullptr : reader)),
        }));
        view.pump();
    };

    show(false);
    show(true);
    ASSERT_FALSE(shown.empty());
    // Only the first and last entries are compared, so the test does not fix how many builds the
    // move takes.
    EXPECT_EQ(shown.front(), blue->accent);
    EXPECT_EQ(shown.back(), red->accent);
}

// Taken by a global key from a parent that has not updated yet, an element stops depending on
// the scope above its old place: the scope's changes no longer rebuild it, and it leaves the tree
// safely after the scope has gone.
TEST(InheritedScope, AnElementTakenFromUnderAScopeByItsKeyNoLongerDependsOnIt)
{
    HeadlessView view({100, 100});
    GlobalKey key;
    std::vector<const PaletteScope*> found;
    // One probe object serves every frame, unlike a probe made per call, so found grows only when
    // the element moves or a scope notifies it.
    const auto probe = std::make_shared<BuildProbe>(
        [&](BuildContext& context) { found.push_back(context.dependOnInherited<PaletteScope>()); },
        key.key());
    enum class Place { UnderScope, Outside, Gone };
    // The scope comes last, so that moving out takes the element from a parent not yet updated.
    const auto show = [&](Place place, std::shared_ptr<const Palette> palette) {
        ComponentPtr scoped = std::make_shared<Align>(place == Place::UnderScope ? probe : nullptr);
        // Without a palette the bare Align takes the scope's slot, which removes the scope element
        // while the probe lives on elsewhere.
        if (palette)
            scoped = std::make_shared<PaletteScope>(std::move(palette), std::move(scoped));
        view.setContent(Flex::row({
            std::make_shared<Padding>(EdgeInsets::all(1),
                                      place == Place::Outside ? probe : nullptr),
            std::move(scoped),
        }));
        view.pump();
    };
    const auto red = std::make_shared<const Palette>(Palette{Color(0xFFFF0000)});
    const auto blue = std::make_shared<const Palette>(Palette{Color(0xFF0000FF)});

    show(Place::UnderScope, red);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_NE(found[0], nullptr);
    show(Place::Outside, red);
    ASSERT_EQ(found.size(), 2U) << "the moved element reads the scopes of its new place";
    EXPECT_EQ(found[1], nullptr);
    // Blue is another object, so the scope does notify its dependants. The count stays at 2 only
    // if the probe was taken off that list when it moved.
    show(Place::Outside, blue);
    EXPECT_EQ(found.size(), 2U) << "a scope it has left does not rebuild it";
    show(Place::Outside, nullptr);
    // The scope went one frame before the probe does, so the departing element must not try to
    // unregister from it.
    show(Place::Gone, nullptr);
}

TEST(InheritedScope, IconThemesMergeOntoTheOneAboveAndFallBackToDefaults)
{
    HeadlessView view({100, 100});
    std::optional<IconThemeData> outside;
    std::optional<IconThemeData> inside;
    IconThemeData outer;
    outer.color = Color(0xFF112233);
    outer.size = 20;
    IconThemeData inner;
    inner.size = 32;
    // The first probe sits beside the scope and sees only defaults. The LayoutBuilder supplies a
    // context below the outer scope, which merge needs: called with a context above it, there
    // would be no colour to inherit.
    view.setContent(Flex::column({
        std::make_shared<BuildProbe>(
            [&](BuildContext& context) { outside = IconThemeScope::of(context); }),
        std::make_shared<IconThemeScope>(
            outer, std::make_shared<LayoutBuilder>([&](BuildContext& context,
                                                       const BoxConstraints&) -> ComponentPtr {
                return IconThemeScope::merge(
                    context, inner, std::make_shared<BuildProbe>([&](BuildContext& nested) {
                        inside = IconThemeScope::of(nested);
                    }));
            })),
    }));
    view.pump();
    ASSERT_TRUE(outside && inside);
    EXPECT_EQ(outside->size, 24.0);
    EXPECT_EQ(outside->color, Color(0xFF000000));
    // The inner size of 32 wins over the outer 20, the colour comes from the outer theme, and
    // opacity, set by neither, keeps its default.
    EXPECT_EQ(inside->size, 32.0);
    EXPECT_EQ(inside->color, Color(0xFF112233));
    EXPECT_EQ(inside->opacity, 1.0);
}

// One scope answers both the text style and the icon theme lookups; a nearer scope of either
// type still wins, and a change rebuilds its dependants.
TEST(InheritedScope, ForegroundScopeAnswersTextAndIconLookupsAsTwoNestedScopes)
{
    HeadlessView view({100, 100});
    std::optional<DefaultTextStyle::Data> text;
    std::optional<IconThemeData> icons;
    std::optional<IconThemeData> nearerIcons;
    int iconBuilds = 0;
    // Shared between both colours, so iconBuilds rises only when the scope notifies.
    const auto probes = Flex::column({
        std::make_shared<BuildProbe>([&](BuildContext& context) {
            ++iconBuilds;
            text = DefaultTextStyle::of(context);
            icons = IconThemeScope::of(context);
        }),
        std::make_shared<IconThemeScope>(IconThemeData{.size = 40},
                                         std::make_shared<BuildProbe>([&](BuildContext& context) {
                                             nearerIcons = IconThemeScope::of(context);
                                         })),
    });
    const auto show = [&](Color color) {
        DefaultTextStyle::Data data;
        data.style.color = color;
        data.style.fontSize = 17;
        view.setContent(std::make_shared<ForegroundScope>(
            std::move(data), IconThemeData{.color = color, .size = 18}, probes));
        view.pump();
    };

    show(Color(0xFF102030));
    ASSERT_TRUE(text && icons && nearerIcons);
    EXPECT_EQ(text->style.color, Color(0xFF102030));
    EXPECT_EQ(text->style.fontSize, 17.0);
    EXPECT_EQ(icons->color, Color(0xFF102030));
    EXPECT_EQ(icons->size, 18.0);
    EXPECT_EQ(nearerIcons->size, 40.0);
    // The nearer scope gives only a size and is not merged, so its colour is the default black and
    // not the foreground's.
    EXPECT_EQ(nearerIcons->color, Color(0xFF000000));
    show(Color(0xFF102030));
    // The data was built anew but is equal, and nothing is rebuilt: this scope compares values,
    // where PaletteScope compares identity.
    EXPECT_EQ(iconBuilds, 1);
    show(Color(0xFF405060));
    // The probe depends on both the text style and the icon theme, and both changed, yet it is
    // built only once more.
    EXPECT_EQ(iconBuilds, 2);
    EXPECT_EQ(icons->color, Color(0xFF405060));
}

} // namespace
} // namespace toolkit
