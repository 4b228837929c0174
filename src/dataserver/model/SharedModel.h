#pragma once

#include "dataserver/utils/SqliteUtil.h"
#include "platform/core/Run.h"

/// The base of a model that has one instance, whose `openFile` is called on first use and again on the
/// first use after a `release`. A reference to the instance stays good for the whole run.
template <class Model>
class SharedModel : protected SqliteUtil {
public:
    /// Releases the instance without opening it first.
    static void close() { perRun<Model>().release(); }

    void release() override {
        SqliteUtil::release();
        _tried = false;
    }

protected:
    static Model& instance() {
        SharedModel& model = perRun<Model>();
        if (!std::exchange(model._tried, true))
            model.openFile();
        return static_cast<Model&>(model);
    }

    virtual void openFile() = 0;

private:
    SharedModel() = default;
    friend Model;

    bool _tried = false;
};
