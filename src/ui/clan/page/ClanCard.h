#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class Image;
class LanguageLabel;
class Text;

/// What a clan's card and the own clan's page both show of its record.
struct ClanCard {
    Ref<Text> Name;
    Ref<LanguageLabel> Id;
    Ref<Text> Description;
    Ref<Image> Emblem;
    Ref<Text> NeedCup;
    Ref<LanguageLabel> Condition;

    void Show(const Msg::ClanData& clan) const;
};
