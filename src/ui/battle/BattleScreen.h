#pragma once

#include "engine/scene/Node.h"

/// Lives as long as the process, and puts the battle's screen up in every scene that has a battle manager. On the AI
/// host it strips the scene of all that is only to be seen instead.
class BattleScreen : public Component {
public:
    void OnCreate() override;

private:
    REFLECT(BattleScreen, Component);

    void OnSceneLoaded(const std::string& scene);
};
