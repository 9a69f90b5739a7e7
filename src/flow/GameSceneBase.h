#pragma once
// The base of every scene manager. The engine's creation, start and destruction reach the manager as ProcessAwake,
// ProcessStart and ProcessDestroy. A scene opened without the framework (started on its own, from a tool) has
// nothing to stand on, so the base sends the player back to the init scene instead.

#include "engine/scene/Component.h"

class GameSceneBase : public engine::Component {
public:
    // True once ProcessAwake found the framework missing and asked for the init scene; the manager's own set-up
    // stops there.
    bool ReturningToInit() const { return m_ReturningToInit; }

protected:
    // Overrides call the base first and stop when ReturningToInit() is true.
    virtual void ProcessAwake();
    virtual void ProcessStart() {}
    virtual void ProcessDestroy() {}

    void OnCreate() final { ProcessAwake(); }
    void OnStart() final
    {
        if (!m_ReturningToInit)
            ProcessStart();
    }
    void OnDestroy() final { ProcessDestroy(); }

private:
    bool m_ReturningToInit = false;
};
