// Reference-counted objects. Scene-graph objects are born with one reference that `create()`
// hands to the autorelease pool, so an object nobody retained by the end of the frame is freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++refCount_; }
    // Inline: actions and nodes are retained and released in the hottest loops of a frame.
    void release() {
        if (--refCount_ == 0) delete this;
    }
    Ref* autorelease();
    // Keeps the object alive until the frame's pool drains, whatever drops its references
    // meanwhile: for a node that may remove itself while the scheduler is still calling it.
    void keepAliveThisFrame() {
        retain();
        autorelease();
    }
    [[nodiscard]] uint32_t getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    uint32_t refCount_ = 1;
};

// Objects handed to the pool are released once when the pool drains (every frame).
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    void drain();
    [[nodiscard]] bool contains(const Ref* object) const;
    [[nodiscard]] size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Owning pointer for engine code: retains on copy, releases on reset.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }  // NOLINT(google-explicit-constructor)
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    [[nodiscard]] T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

private:
    T* p_ = nullptr;
};

// The usual `create()`: construct, init, autorelease; null when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
