#include "engine/Ref.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

#include "base/ContentError.h"

namespace {
// Not a singleton: it must outlast their reset to tell whether the reset freed everything.
std::atomic<int> liveObjects = 0;
}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

int Object::liveCount() {
    return liveObjects;
}

void Object::release() const {
    if (--owners_ > 0) return;
    lifeToken_.reset();
    owners_ = 1;  // a reference taken and dropped by a destructor must not delete a second time
    delete this;
}

std::weak_ptr<const void> Object::lifeToken() const {
    if (!lifeToken_) lifeToken_ = std::make_shared<char>();
    return lifeToken_;
}

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

void throwMissingObject(const std::type_info& type) {
    throw ContentError("a {} that the screen needs could not be made", className(type));
}
