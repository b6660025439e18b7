/*
 * Turns Qt key codes into physical key usages, and Qt modifier flags into a set of hot-key
 * modifiers. Letters, digits and function keys form consecutive runs in both numberings, so their
 * usages are computed by offset; other keys go through a lookup table, and a key found in neither
 * gives no value. The two conversions are independent of each other, and the only state is the
 * table, which is not changed once built.
 */
#include "app/common/qt_key_usage.h"

#include <unordered_map>

namespace common {
namespace {

// The page sits in the upper 16 bits and each usage below fits in the lower ones, so OR joins them
// without overlap: Key_A becomes 0x00070004.
constexpr PhysicalKeyUsage kKeyboardPage = 0x00070000;

const std::unordered_map<int, std::uint32_t>& qtKeyUsages()
{
    // Built on the first lookup, which the language makes thread-safe for a local static. Two
    // codes may share one usage, as Key_Minus and Key_Underscore share 0x2d, so the table cannot
    // be read backwards to a single Qt key.
    static const std::unordered_map<int, std::uint32_t> usages = {
        {Qt::Key_Return, 0x28},
        {Qt::Key_Enter, 0x58},
        {Qt::Key_Escape, 0x29},
        {Qt::Key_Backspace, 0x2a},
        {Qt::Key_Tab, 0x2b},
        {Qt::Key_Backtab, 0x2b},
        {Qt::Key_Space, 0x2c},
        {Qt::Key_Minus, 0x2d},
        {Qt::Key_Underscore, 0x2d},
        {Qt::Key_Equal, 0x2e},
        {Qt::Key_Plus, 0x2e},
        {Qt::Key_BracketLeft, 0x2f},
        {Qt::Key_BraceLeft, 0x2f},
        {Qt::Key_BracketRight, 0x30},
        {Qt::Key_BraceRight, 0x30},
        {Qt::Key_Backslash, 0x31},
        {Qt::Key_Bar, 0x31},
        {Qt::Key_Semicolon, 0x33},
        {Qt::Key_Colon, 0x33},
        {Qt::Key_Apostrophe, 0x34},
        {Qt::Key_QuoteDbl, 0x34},
        {Qt::Key_QuoteLeft, 0x35},
        {Qt::Key_AsciiTilde, 0x35},
        {Qt::Key_Comma, 0x36},
        {Qt::Key_Less, 0x36},
        {Qt::Key_Period, 0x37},
        {Qt::Key_Greater, 0x37},
        {Qt::Key_Slash, 0x38},
        {Qt::Key_Question, 0x38},
        {Qt::Key_Print, 0x46},
        {Qt::Key_ScrollLock, 0x47},
        {Qt::Key_Pause, 0x48},
        {Qt::Key_Insert, 0x49},
        {Qt::Key_Home, 0x4a},
        {Qt::Key_PageUp, 0x4b},
        {Qt::Key_Delete, 0x4c},
        {Qt::Key_End, 0x4d},
        {Qt::Key_PageDown, 0x4e},
        {Qt::Key_Right, 0x4f},
        {Qt::Key_Left, 0x50},
        {Qt::Key_Down, 0x51},
        {Qt::Key_Up, 0x52},
        // The shifted digits.
        {Qt::Key_Exclam, 0x1e},
        {Qt::Key_At, 0x1f},
        {Qt::Key_NumberSign, 0x20},
        {Qt::Key_Dollar, 0x21},
        {Qt::Key_Percent, 0x22},
        {Qt::Key_AsciiCircum, 0x23},
        {Qt::Key_Ampersand, 0x24},
        {Qt::Key_Asterisk, 0x25},
        {Qt::Key_ParenLeft, 0x26},
        {Qt::Key_ParenRight, 0x27},
    };
    return usages;
}

} // namespace

std::optional<PhysicalKeyUsage> physicalKeyOfQtKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return kKeyboardPage | (0x04 + std::uint32_t(qtKey - Qt::Key_A));
    // Zero needs its own case: Qt places Key_0 before Key_1, while its usage comes after that of
    // 9, which is 0x1e + 8 = 0x26.
    if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9)
        return kKeyboardPage | (0x1e + std::uint32_t(qtKey - Qt::Key_1));
    if (qtKey == Qt::Key_0)
        return kKeyboardPage | 0x27;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return kKeyboardPage | (0x3a + std::uint32_t(qtKey - Qt::Key_F1));
    // The usages of the function keys are not one run: F12 ends the first at 0x3a + 11 = 0x45, and
    // F13 starts again at 0x68.
    if (qtKey >= Qt::Key_F13 && qtKey <= Qt::Key_F24)
        return kKeyboardPage | (0x68 + std::uint32_t(qtKey - Qt::Key_F13));
    const auto found = qtKeyUsages().find(qtKey);
    if (found == qtKeyUsages().end())
        return std::nullopt;
    return kKeyboardPage | found->second;
}

// Flags other than these four, such as the keypad one, are dropped; with none of the four held the
// set is empty.
std::set<HotKeyModifier> hotKeyModifiersOf(Qt::KeyboardModifiers modifiers)
{
    std::set<HotKeyModifier> held;
    if (modifiers.testFlag(Qt::ControlModifier))
        held.insert(HotKeyModifier::Control);
    if (modifiers.testFlag(Qt::AltModifier))
        held.insert(HotKeyModifier::Alt);
    if (modifiers.testFlag(Qt::ShiftModifier))
        held.insert(HotKeyModifier::Shift);
    if (modifiers.testFlag(Qt::MetaModifier))
        held.insert(HotKeyModifier::Meta);
    return held;
}

} // namespace common
