#include "platform/core/Run.h"

#include "platform/core/Loop.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& cleanUps() {
    static auto* list = new std::vector<std::function<void()>>;
    return *list;
}

std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> list;
    return list;
}

struct RunOwner : Object {};

} // namespace

Object* Run::owner() {
    return &perRun<RunOwner>();
}

void Run::atEnd(std::function<void()> cleanUp) {
    cleanUps().push_back(std::move(cleanUp));
}

Run::Reset::Reset(void (*reset)()) {
    resets().push_back(reset);
}

void Run::end() {
    owner()->dropCallbacks();
    Loop::abandon();
    for (const auto reset : resets())
        reset();
    Object::collect();
    // A destructor may bring back an instance that has gone already; it joins the list and goes again.
    while (!cleanUps().empty()) {
        const auto cleanUp = std::move(cleanUps().back());
        cleanUps().pop_back();
        cleanUp();
        Object::collect();
    }
}
