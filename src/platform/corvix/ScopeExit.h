#pragma once

#include <utility>

namespace Cvx {

/// Runs a function when the scope is left, also by an exception.
template <class Function>
class [[nodiscard]] CScopeExit {
public:
    explicit CScopeExit(Function function) : function(std::move(function)) {}
    CScopeExit(const CScopeExit&) = delete;
    CScopeExit& operator=(const CScopeExit&) = delete;
    ~CScopeExit() { function(); }

private:
    Function function;
};

/// Gives a variable another value until the scope is left.
template <class T>
class [[nodiscard]] CScopedValue {
public:
    template <class Value>
    CScopedValue(T& variable, Value&& value)
        : variable(variable), saved(std::exchange(variable, std::forward<Value>(value))) {}
    CScopedValue(const CScopedValue&) = delete;
    CScopedValue& operator=(const CScopedValue&) = delete;
    ~CScopedValue() { variable = std::move(saved); }

private:
    T& variable;
    T saved;
};

}  // namespace Cvx
