/*
 * Checks that templates parsed from XML can be copied with their inner links intact, and that
 * faulty ones are refused with a message. The first test follows bindings, references and actions
 * from an original into its copy; the second feeds Parse one fault at a time.
 */
#include "engine/scene/Register.h"
#include "engine/scene/Templates.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/ExpectedError.h"

class NeedsTarget : public Component {
    REFLECT(NeedsTarget, Component, Fields(Target), Requires(Probe), OwnsNode());

    Ref<Probe> Target;
};

REGISTER(NeedsTarget);

namespace {

using Template = SceneTest;

// Clicking in the copy raises its root's Number from 1 to 11, while the original stays at 1 and
// the clicked probe at 5. Partner lies outside the copied tree, so the copy refers to the same
// outsider.
TEST_F(Template, ReferencesAndActionsPointIntoEachCopy) {
    const auto original = Templates::Parse(R"xml(
        <Probe number="1">
          <Node>
            <Node name="first" bind="Items"/>
            <NeedsTarget name="second" bind="Items" target="." number="5" click="t:Add(10)"/>
          </Node>
        </Probe>)xml",
                                           "t")
                              ->Instantiate();
    const auto outsider = Node::Create()->Add<Probe>();
    original->Get<Probe>()->Partner = outsider;

    const auto copy = original->Instantiate<Probe>();
    const auto second = copy->GetNode()->Find<Probe>("second");
    second->Click();

    EXPECT_EQ(second->Number, 5);
    EXPECT_EQ(copy->Number, 11);
    EXPECT_EQ(original->Get<Probe>()->Number, 1);
    EXPECT_EQ(copy->Partner, outsider);
    EXPECT_EQ(copy->Items.at(0), copy->GetNode()->Find("first"));
}

TEST_F(Template, FaultsNameTheirFileAndLine) {
    const std::pair<const char*, const char*> faults[] = {
        {"<Nonsense/>", "<Nonsense> is no component"},
        {R"(<Probe colour="red"/>)", "there is no field"},
        {R"(<Probe number="many"/>)", "number:"},
        {R"(<Probe click="Sink"/>)", "click:"},
        {R"(<Node bind="Nobody"/>)", "Nobody:"},
        {R"(<Node style="gaudy"/>)", "the theme has no style"},
        {"<NeedsTarget/>", "NeedsTarget.Target is not bound"},
        {"<Node", "Error parsing"},
    };
    for (const auto& [line, complaint] : faults) {
        const ExpectedError error(std::string("bad.xml:2: ") + complaint);
        EXPECT_FALSE(Templates::Parse(std::string("<Node>\n") + line + "</Node>", "bad.xml"));
    }
}

} // namespace
