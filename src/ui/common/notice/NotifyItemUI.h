#pragma once

#include "engine/scene/Node.h"

class Image;
class Text;

namespace Nerio {
struct NoticeInfo;
}

/// One page of the notice dialog: a title with a text, or a picture that may be a link.
class NotifyItemUI : public Component {
public:
    /// Puts the notice on the seen list of its kind, a Nerio::eMSG_CONTENTTYPE, unless it is there.
    static void MarkSeen(int contentType, const std::string& msgId);

    void Init(const Nerio::NoticeInfo& notice);
    void OpenUrl();

private:
    REFLECT(NotifyItemUI, Component, Fields(TextBg, TopBg, Title, Content, TextScrollView), Actions(OpenUrl));

    /// A file that is missing or holds no picture leaves the image as it is.
    static void GetImage(const std::string& path, Image& target);

    Ref<Image> TextBg;
    Ref<Node> TopBg;
    Ref<Text> Title;
    Ref<Text> Content;
    Ref<Node> TextScrollView;
    std::string MsgId;
    std::string Url;
    std::string Extra;
};
