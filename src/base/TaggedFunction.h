// Identity for things that cannot be compared, such as the handlers in a list.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// A token that equals only its own copies.
class UniqueLocalValue {
public:
    // Takes a fresh identity; earlier copies keep the old one.
    void reset() { *this = UniqueLocalValue(); }

    const void* asPointer() const { return token.get(); }
    std::string asString() const { return fmt::format("{}", asPointer()); }

    bool operator==(const UniqueLocalValue&) const = default;

private:
    std::shared_ptr<char> token = std::make_shared<char>();
};

// A function with a fresh tag, which its copies share.
template <class Signature>
struct TaggedFunction {
    TaggedFunction() = default;

    template <class Callable>
    requires(!std::is_same_v<std::decay_t<Callable>, TaggedFunction> &&
             std::is_constructible_v<std::function<Signature>, Callable>)
        TaggedFunction(Callable&& callable)
        : function(std::forward<Callable>(callable)) {}

    template <class... Args>
    requires std::is_invocable_v<std::function<Signature>, Args...>
    decltype(auto) operator()(Args&&... args) const {
        return function(std::forward<Args>(args)...);
    }

    UniqueLocalValue tag;
    std::function<Signature> function;
};
