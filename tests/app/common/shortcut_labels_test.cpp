#include "app/common/shortcut_labels.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using Labels = std::vector<std::string>;

TEST(ShortcutLabels, ListsModifiersInFixedOrderBeforeTheKey)
{
    const HotKey hotKey{{HotKeyModifier::Shift, HotKeyModifier::Control}, 0x70004};
    EXPECT_EQ(ShortcutLabels::labels(hotKey, hotKey.key), (Labels{"Ctrl", "Shift", "A"}));

    const HotKey all{{HotKeyModifier::Meta, HotKeyModifier::Alt, HotKeyModifier::CapsLock,
                      HotKeyModifier::Fn, HotKeyModifier::Shift, HotKeyModifier::Control},
                     0x70028};
    EXPECT_EQ(ShortcutLabels::modifierLabels(all),
              (Labels{"Fn", "Caps Lock", "Ctrl", "Alt", "Shift", "Win"}));
}

TEST(ShortcutLabels, LabelsKeysFromTheTableOrTheirUsage)
{
    struct Case {
        PhysicalKeyUsage usage;
        std::string label;
    };
    const Case cases[] = {
        {0x70004, "A"},       {0x7001d, "Z"},     {0x7001e, "1"},          {0x70026, "9"},
        {0x70027, "0"},       {0x7003a, "F1"},    {0x70045, "F12"},        {0x70068, "F13"},
        {0x70073, "F24"},     {0x70059, "Num 1"}, {0x70061, "Num 9"},      {0x70062, "Num 0"},
        {0x70058, "Enter"},   {0x7004b, "PgUp"},  {0x70052, "\u2191"},     {0x70035, "`"},
        {0x70031, "\\"},      {0x70057, "Num +"}, {0xc00cd, "Play/Pause"}, {0x7007f, "Mute"},
        {0xc00e2, "0xc00e2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ShortcutLabels::keyLabel(c.usage), c.label);
    }
}

TEST(ShortcutLabels, RecognisesTheSixModifierKeys)
{
    for (const PhysicalKeyUsage usage : {0x12u, 0x70039u, 0x700e0u, 0x700e3u, 0x700e7u})
        EXPECT_TRUE(isModifierKey(usage)) << std::hex << usage;
    for (const PhysicalKeyUsage usage : {0x70004u, 0x700e8u, 0x70028u})
        EXPECT_FALSE(isModifierKey(usage)) << std::hex << usage;
}

} // namespace
} // namespace common
