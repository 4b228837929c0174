#include "platform/core/Object.h"

#include <vector>

namespace {

int live = 0;

std::vector<Object*>& condemned() {
    // Never destroyed: static holders let go of their objects after everything else has ended.
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

} // namespace

Object::Object() {
    ++live;
}

Object::~Object() {
    --live;
    if (_anchor)
        *_anchor = nullptr;
}

void Object::letGo() {
    if (--_holders == 0 && !_condemned) {
        _condemned = true;
        condemned().push_back(this);
    }
}

const std::shared_ptr<Object*>& Object::anchor() {
    if (!_anchor)
        _anchor = std::make_shared<Object*>(this);
    return _anchor;
}

void Object::collect() {
    auto& objects = condemned();
    while (!objects.empty()) {
        Object* object = objects.back();
        objects.pop_back();
        // An element that moved from one parent to another was without a holder for a moment only.
        if (object->_holders > 0)
            object->_condemned = false;
        else
            delete object;
    }
}

int Object::liveCount() {
    return live;
}
