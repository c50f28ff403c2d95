#pragma once

/// What a shell of the idle sea can damage.
class Menu1Target {
public:
    virtual ~Menu1Target() = default;

    virtual void BeShoot(int damage) = 0;
};
