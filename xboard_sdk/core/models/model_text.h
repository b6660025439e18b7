#pragma once

#include "xboard_sdk/core/json.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The text form of the library's models, for logs and test output: "Name(field: value, ...)".
// Texts print as they are, absent values as "null", reals with a fraction ("12.0"), dates in
// ISO form, JSON compactly, lists as [a, b], and secrets always as "***".
namespace xboard {

namespace model_text {

[[nodiscard]] std::string realText(double value);
[[nodiscard]] std::string dateText(const QDateTime& value);

template <typename T>
[[nodiscard]] std::string of(const T& value);

template <typename T>
struct Of {
    static std::string of(const T& value)
    {
        if constexpr (requires { value.text(); })
            return value.text();
        else if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_integral_v<T>)
            return std::to_string(value);
        else if constexpr (std::is_floating_point_v<T>)
            return realText(value);
        else if constexpr (std::is_same_v<T, std::string>)
            return value;
        else if constexpr (std::is_same_v<T, QDateTime>)
            return dateText(value);
        else if constexpr (std::is_same_v<T, Json>)
            return dumpJson(value);
        else
            static_assert(sizeof(T) == 0, "no text form for this type");
    }
};

template <typename T>
struct Of<std::optional<T>> {
    static std::string of(const std::optional<T>& value)
    {
        return value ? model_text::of(*value) : "null";
    }
};

template <typename T>
struct Of<std::vector<T>> {
    static std::string of(const std::vector<T>& values)
    {
        std::string text = "[";
        for (const T& value : values) {
            if (text.size() > 1)
                text += ", ";
            text += model_text::of(value);
        }
        return text + "]";
    }
};

template <typename T>
std::string of(const T& value)
{
    return Of<T>::of(value);
}

} // namespace model_text

// Builds a model's text form field by field, in declaration order:
//
//     return ModelText("LoginData").secret("token").add("user", user).str();
class ModelText final {
public:
    explicit ModelText(std::string_view typeName);

    template <typename T>
    ModelText& add(std::string_view field, const T& value)
    {
        return addText(field, model_text::of(value));
    }
    ModelText& secret(std::string_view field) { return addText(field, "***"); }

    [[nodiscard]] std::string str() const { return m_text + ")"; }

private:
    ModelText& addText(std::string_view field, std::string_view text);

    std::string m_text;
    bool m_empty = true;
};

} // namespace xboard
