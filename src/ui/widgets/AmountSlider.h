#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

class Slider;
class Text;

/// How many to buy, give or send: a slider with a minus and a plus button and the amount beside it, always a whole
/// number between its bounds.
///
///     <Row><AmountSlider/><IconButton icon="icons/minus" click="Less"/><Slider bind="Bar" whole="true"/>
///          <IconButton icon="icons/plus" click="More"/><Text bind="Amount"/></Row>
///     Count->SetRange(1, std::min(stock, affordable));  Count->Changed.Join(this, &Shop::OnCount);
class AmountSlider : public Component {
public:
    /// A top below the bottom leaves only the bottom.
    void SetRange(int lowest, int highest);
    void SetValue(int wanted);
    int Value() const { return value; }

    /// With the confirming click; a press past either bound changes nothing.
    void Less();
    void More();

    Signal<int> Changed;

    void OnStart() override;

private:
    REFLECT(AmountSlider, Component, Fields(Bar, Amount), Actions(Less, More));

    void OnSlid(float position);
    void Write() const;

    Ref<Slider> Bar;
    Ref<Text> Amount;
    int lowest = 1;
    int highest = 1;
    int value = 1;
};
