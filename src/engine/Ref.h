// Counted ownership of engine objects, on the main thread. `Ref<T>` owns, `Weak<T>` watches, and a
// plain pointer borrows from an owner that is known to live longer, as a scene does its children.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // How many objects exist, for finding leaks.
    static int liveCount();
    int ownerCount() const { return owners_; }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void retain() const { ++owners_; }
    void release() const;
    std::weak_ptr<const void> lifeToken() const;

    mutable int owners_ = 0;
    mutable std::shared_ptr<const void> lifeToken_;
};

std::string className(const std::type_info& type);

// Throws `ContentError`: what could not be created nearly always lacks a file of the pack.
[[noreturn]] void throwMissingObject(const std::type_info& type);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    // Using a null reference throws, so a missing picture ends a play and not the app.
    T& operator*() const {
        if (!object_) throwMissingObject(typeid(T));
        return *object_;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    void retain() {
        if (counted_) counted_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const Object* counted_ = nullptr;  // the same object; lets headers hold incomplete types
};

// For callbacks that can outlive their node: `[self = Weak(this)] { if (self) self->grow(); }`.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        if (object) life_ = static_cast<const Object*>(object)->lifeToken();
    }
    Weak(const Ref<T>& object) : Weak(object.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Ref<T>(get()).operator->(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

namespace detail {
template <class T, class... Args>
Ref<T> initialised(Ref<T> object, Args&&... args) {
    if constexpr (std::is_void_v<decltype(object->init(std::forward<Args>(args)...))>) {
        object->init(std::forward<Args>(args)...);
        return object;
    } else {
        return object->init(std::forward<Args>(args)...) ? object : nullptr;
    }
}
}  // namespace detail

// Makes an object in two phases: the constructor, then its public `init`, in which the object is
// whole and owned, so it may add children and hand out references to itself. The arguments go to
// `init` if it takes them, else to the constructor. `init` is optional and returns void or bool;
// false gives a null reference.
template <class T, class... Args>
Ref<T> create(Args&&... args) {
    if constexpr (requires(T object) { object.init(std::forward<Args>(args)...); }) {
        return detail::initialised(Ref<T>(new T), std::forward<Args>(args)...);
    } else if constexpr (requires(T object) { object.init(); }) {
        return detail::initialised(Ref<T>(new T(std::forward<Args>(args)...)));
    } else {
        return Ref<T>(new T(std::forward<Args>(args)...));
    }
}
