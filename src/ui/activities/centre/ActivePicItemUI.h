#pragma once

#include "engine/ui/controls/RecycledList.h"

class Image;

/// A banner of an activity: its picture, and the page that it may open.
class ActivePicItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override { Init(idx); }
    void Init(int idx);
    void OpenUrl();

    /// Shows a picture file of this device; one that cannot be read leaves the image as it was.
    static void GetImage(const std::string& path, Image& image);

    std::string Url;
    std::string MsgId;
    std::string Extra;

private:
    REFLECT(ActivePicItemUI, Component, Actions(OpenUrl));
};
