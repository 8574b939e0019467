// Checked handles. A handle to a destroyed object tests as none, and using it throws. Handles are plain values that
// work with forward-declared types, so keep them freely in fields, lists and callbacks.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace frelbix {

template <class T>
class Ref;

// The base of everything that a handle can point at.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <class T>
    friend class Ref;

    // A counter that outlives the object and is raised when it dies.
    std::uint32_t* generation;
};

[[noreturn]] void ThrowDeadHandle();

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : object(target) {
        if (!target) return;
        generation = static_cast<const Object*>(target)->generation;
        expected = *generation;
    }
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    // The object, or null.
    T* Get() const { return generation && *generation == expected ? object : nullptr; }

    T* operator->() const {
        T* alive = Get();
        if (!alive) ThrowDeadHandle();
        return alive;
    }
    T& operator*() const { return *operator->(); }

    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object = nullptr;
    const std::uint32_t* generation = nullptr;
    std::uint32_t expected = 0;
};

}  // namespace frelbix
