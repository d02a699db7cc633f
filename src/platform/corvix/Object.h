#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/corvix/Assert.h"

namespace Cvx {

class CArchive;

/// Root of every counted object. Interfaces derive from it virtually, so that an object has one count.
/// The count is plain: an object belongs to one thread at a time.
class IObject {
public:
    IObject() = default;
    IObject(const IObject&) {}
    IObject& operator=(const IObject&) { return *this; }
    virtual ~IObject() = default;

    /// Writes or reads the object, as the archive's direction says.
    virtual void Serialize(CArchive&) { CVX_FAIL(); }

    int RefCount() const { return refCount; }
    void AddRef() const { refCount++; }
    void Release() const {
        if (--refCount == 0)
            Destroy();
    }

private:
    mutable int refCount = 0;

    void Destroy() const;
};

/// Shares the ownership of an object that has `AddRef` and `Release`. Following a null pointer fails an assertion.
template <class T>
class CPtr {
public:
    CPtr() = default;
    CPtr(std::nullptr_t) {}
    CPtr(T* object) : object(object) {
        if (object)
            object->AddRef();
    }
    CPtr(const CPtr& other) : CPtr(other.object) {}
    CPtr(CPtr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> CPtr(const CPtr<U>& other) : CPtr(other.Ptr()) {}
    ~CPtr() {
        if (object)
            object->Release();
    }

    CPtr& operator=(CPtr other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    T* Ptr() const { return object; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        CVX_ASSERT(object != nullptr);
        return object;
    }
    explicit operator bool() const { return object != nullptr; }
    bool operator==(const CPtr&) const = default;
    bool operator==(std::nullptr_t) const { return object == nullptr; }

private:
    T* object = nullptr;
};

template <class T, class... Args>
CPtr<T> MakeObject(Args&&... args) {
    return CPtr<T>(new T(std::forward<Args>(args)...));
}

/// The object as another of its interfaces, which it must have.
template <class T, class U>
CPtr<T> CheckCast(const CPtr<U>& object) {
    T* result = dynamic_cast<T*>(object.Ptr());
    CVX_ASSERT(result != nullptr);
    return result;
}

}  // namespace Cvx
