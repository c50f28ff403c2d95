#include "assets/AutoDestroy.h"

#include "assets/SceneObjectPool.h"
#include "engine/scene/Register.h"

REGISTER(AutoDestroy);

void AutoDestroy::OnStart() {
    isPooled = SceneObjectPool::GetInstance().HasKey(GetNode()->Name());
    if (isPooled) {
        waiting = Start(IWait());
    } else {
        GetNode()->DestroyAfter(Dur);
    }
}

void AutoDestroy::OnEnable() {
    if (isPooled) {
        waiting.Stop();
        waiting = Start(IWait());
    }
}

void AutoDestroy::OnDestroy() {
    Leaving.Raise(GetNode());
}

Task<> AutoDestroy::IWait() {
    co_await Seconds(Dur);
    Leaving.Raise(GetNode());
    SceneObjectPool::GetInstance().RecycleObj(GetNode());
}
