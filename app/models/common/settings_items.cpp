/*
 * Reads hot key bindings and WebDAV settings from JSON, and writes the WebDAV settings back. The
 * password is plain in memory and scrambled in JSON, so the two transforms passed in must undo
 * each other.
 */
#include "app/models/common/dav_props.h"
#include "app/models/common/hot_key_action.h"
#include "app/models/common/required_field.h"
#include "app/models/record/record_hash.h"

#include <array>
#include <utility>

namespace models {

HotKeyAction HotKeyAction::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    HotKeyAction binding;
    binding.action = readRequired<HotAction>(in, "action");
    in.read("key", binding.key);
    in.read("modifiers", binding.modifiers);
    return binding;
}

// Labels come out in table order, whatever order the modifiers were stored in: Shift and Control
// give "Ctrl", "Shift". The array size must match the number of rows, since a leftover row would
// hold a null label.
std::vector<std::string> HotKeyAction::modifierLabels() const
{
    using enum KeyboardModifier;
    static constexpr std::array<std::pair<KeyboardModifier, const char*>, 6> kLabels{{
        {Fn, "Fn"},
        {CapsLock, "Caps Lock"},
        {Control, "Ctrl"},
        {Alt, "Alt"},
        {Shift, "Shift"},
        {Meta, "Win"},
    }};
    std::vector<std::string> labels;
    for (const auto& [modifier, label] : kLabels) {
        if (modifiers.contains(modifier))
            labels.emplace_back(label);
    }
    return labels;
}

// The first stored binding for the action wins. Without one the caller still gets a binding for
// that action, with no key and no modifiers.
HotKeyAction bindingOf(const std::vector<HotKeyAction>& stored, HotAction action)
{
    for (const auto& binding : stored) {
        if (binding.action == action)
            return binding;
    }
    return {action, std::nullopt, {}};
}

DAVProps DAVProps::fromJson(const records::Json& json, const PasswordTransform& unscramble)
{
    const records::JsonReader in(json);
    DAVProps props;
    props.uri = readRequired<std::string>(in, "uri");
    props.user = readRequired<std::string>(in, "user");
    std::string stored;
    in.read("password", stored);
    // An empty password bypasses the transform here and in toJson, so "no password" is stored as
    // an empty text and reads back as one.
    props.password = stored.empty() ? std::string() : unscramble(stored);
    in.read("fileName", props.fileName);
    return props;
}

records::Json DAVProps::toJson(const PasswordTransform& scramble) const
{
    return records::JsonWriter()
        .add("uri", uri)
        .add("user", user)
        .add("password", password.empty() ? std::string() : scramble(password))
        .add("fileName", fileName)
        .take();
}

std::string DAVProps::toString() const
{
    // The password shows as the same three stars even when none is set, so the text gives away
    // neither its content nor its length.
    return "DAVProps(uri: " + uri + ", user: " + user + ", password: ***, fileName: " + fileName +
           ")";
}

std::size_t DAVProps::hash() const
{
    std::size_t seed = records::hashValue(uri);
    seed = records::hashCombine(seed, records::hashValue(user));
    seed = records::hashCombine(seed, records::hashValue(password));
    return records::hashCombine(seed, records::hashValue(fileName));
}

} // namespace models
