#pragma once

#include "app/models/record/code_entry.h"

#include <cassert>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace records {

// Why a fallible step gave no value: a stable code to branch on and a message for the log.
struct ResultError {
    std::string code;
    std::string message;

    friend bool operator==(const ResultError&, const ResultError&) = default;
};

// The value of a step the caller normally branches on, or its error E; never both, never
// neither. Reading the side that is not there is a programmer error.
template <typename T, typename E = ResultError>
class [[nodiscard]] Result final {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    static_assert(!std::is_same_v<Stored, E>,
                  "a value and an error of one type cannot be told apart");

public:
    // A value converts implicitly, so a function returns its value as it would without Result;
    // so does an error.
    Result(Stored value) requires(!std::is_void_v<T>)
        : m_outcome(std::in_place_index<0>, std::move(value))
    {}
    Result() requires std::is_void_v<T> : m_outcome(std::in_place_index<0>) {}
    Result(E error) : m_outcome(std::in_place_index<1>, std::move(error)) {}

    [[nodiscard]] static Result failure(std::string code,
                                        std::string message) requires std::is_same_v<E, ResultError>
    {
        return Result(ResultError{std::move(code), std::move(message)});
    }
    // The failure coded with an entry of its library's registry.
    [[nodiscard]] static Result failure(const CodeEntry& code,
                                        std::string message) requires std::is_same_v<E, ResultError>
    {
        return Result(ResultError{std::string(code.code), std::move(message)});
    }

    [[nodiscard]] bool hasValue() const { return m_outcome.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    [[nodiscard]] const Stored& value() const& requires(!std::is_void_v<T>)
    {
        assert(hasValue());
        return std::get<0>(m_outcome);
    }
    [[nodiscard]] Stored&& value() && requires(!std::is_void_v<T>)
    {
        assert(hasValue());
        return std::get<0>(std::move(m_outcome));
    }
    [[nodiscard]] const E& error() const
    {
        assert(!hasValue());
        return std::get<1>(m_outcome);
    }

    friend bool operator==(const Result&, const Result&) = default;

private:
    std::variant<Stored, E> m_outcome;
};

} // namespace records
