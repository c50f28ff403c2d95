#pragma once

#include "engine/scene/Node.h"

#include <map>

/// Keeps hidden shells and effects for reuse, in one stack for each template name. A scene switch empties it.
class SceneObjectPool : public Object {
public:
    /// A stack takes another object while it holds no more than this.
    static constexpr size_t MaxNum = 50;

    static SceneObjectPool& GetInstance();

    /// An instance of the template. With `needWaitInit` a reused one stays hidden, for the caller to set up and show.
    Ref<Node> GetObj(const Ref<Node>& source, bool needWaitInit = false);

    /// Hides the object, and keeps it if objects of its name have been asked for.
    void RecycleObj(const Ref<Node>& obj);

    bool HasKey(std::string_view name) const { return pool.contains(name); }
    void ClearAll();

private:
    SceneObjectPool();

    std::map<std::string, std::vector<Ref<Node>>, std::less<>> pool;
};
