// Process-long singletons: created on first use, never destroyed, so nothing that outlives main()
// can reach a dead one.
#pragma once

#include "engine/core/Ref.h"

namespace quill {

class SingletonBase {};

template <class T, class Base = SingletonBase>
class Singleton : public Base {
public:
    static T* instance() {
        static T* single = new T();
        return single;
    }

protected:
    Singleton() = default;
};

}  // namespace quill
