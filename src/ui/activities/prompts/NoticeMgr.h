#pragma once

#include "engine/scene/Node.h"

class LanguageLabel;
class Rect;

/// A banner that slides down from above the screen with one short notice, and goes again. The menu queues them.
class NoticeMgr : public Component {
public:
    static inline Ref<NoticeMgr> Ins;

    void Init(std::string_view contentTag, std::vector<std::string> pms);

private:
    REFLECT(NoticeMgr, Component, Fields(Content));

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Task<> IShow();
    /// Between 0, out of sight, and 1, down by its own height.
    Task<> ISlide(float from, float to);

    Ref<LanguageLabel> Content;
    Ref<Rect> Rt;
};
