/*
 * Checks that pooled objects are handed out again, limited in number and dropped with their scene.
 * The pool is a single instance shared by the tests, so the fixture clears the scenes after each
 * of them. The shell carries an AutoDestroy of one second, which returns a pooled object to the
 * pool but destroys one that was made without it.
 */
#include "assets/SceneObjectPool.h"

#include "assets/AutoDestroy.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

#include <gtest/gtest.h>

namespace {

class SceneObjectPoolTest : public testing::Test {
protected:
    void TearDown() override { Scenes::Clear(); }

    // Runs frames of 0.1 s, so 0.8 s makes 8 of them. Rounding keeps a product such as 7.9999 from
    // losing a frame.
    static void Pass(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 10); ++frame) {
            Frame::Run(0.1f);
        }
    }

    SceneObjectPool& pool = SceneObjectPool::GetInstance();
    const Ref<Node> shell = Templates::Parse(R"(<Node><AutoDestroy dur="1"/></Node>)", "Shell.xml");
};

TEST_F(SceneObjectPoolTest, ReusesAnObjectOnceAndNeverADestroyedOne) {
    const Ref<Node> first = pool.GetObj(shell);
    const Ref<Node> lost = pool.GetObj(shell);
    pool.RecycleObj(first);
    // The second return must not store the object twice, or it would be handed to two owners.
    pool.RecycleObj(first);
    pool.RecycleObj(lost);
    // This one dies while it lies in the pool, so the pool has to skip it and make a new object.
    lost->Destroy();

    EXPECT_EQ(pool.GetObj(shell, true), first);
    // With true, a reused object comes back inactive, while a newly made one is active.
    EXPECT_FALSE(first->Active());
    const Ref<Node> fresh = pool.GetObj(shell, true);
    EXPECT_NE(fresh, first);
    EXPECT_TRUE(fresh->Active());
}

TEST_F(SceneObjectPoolTest, KeepsFiftyOneUntilTheSceneEnds) {
    std::vector<Ref<Node>> shells(60);
    std::ranges::generate(shells, [this] { return pool.GetObj(shell); });
    for (const Ref<Node>& returned : shells) {
        pool.RecycleObj(returned);
    }
    Pass(0.1f);
    // A reference to a destroyed node equals an empty one, and 60 returned less 51 kept leaves 9.
    EXPECT_EQ(std::ranges::count(shells, Ref<Node>()), 9);

    Scenes::Changed.Raise("battle", "menu");
    EXPECT_TRUE(pool.HasKey("Shell"));
    // The key outlives the change of scene but the stored objects do not, so this one is new.
    EXPECT_EQ(std::ranges::count(shells, pool.GetObj(shell)), 0);
}

TEST_F(SceneObjectPoolTest, EachAppearanceLastsTheFullTime) {
    const Ref<Node> pooled = pool.GetObj(shell);
    const Ref<Node> single = Templates::Parse(R"(<Node><AutoDestroy dur="1"/></Node>)", "Flash.xml")->Instantiate();
    Pass(0.8f);
    pool.RecycleObj(pooled);
    pool.GetObj(shell);
    // By now 1.6 s have passed, which ends the single object. The pooled one has had 0.8 s of its
    // second appearance and lasts until the next 0.4 s take it past one second.
    Pass(0.8f);
    EXPECT_TRUE(pooled->Active());
    EXPECT_FALSE(single);
    Pass(0.4f);
    EXPECT_FALSE(pooled->Active());
    EXPECT_EQ(pool.GetObj(shell), pooled);
}

} // namespace
