#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace Nerio {

/// Takes the JSON texts with which the native adapter answers, on any thread, and raises one of them a frame as an
/// event of `NerioEvent`. A text names its handler under the key "NerioMethod".
class MessageCenter : public Component {
public:
    /// Makes the bridge, on a node that outlives the scenes, if there is none.
    static Ref<MessageCenter> Instance();
    void Init();

    /// Queues the text, or answers at once if it asks for something to attach to a crash report.
    static std::string MessageConsumer(std::string_view text);
    /// The same, as the adapter calls it.
    static char* NativeConsumer(const char* text);
    void OnNerioMessage(const std::string& text);

    /// Splits at commas and colons only, which is enough to find the handler's name. A key's first value wins.
    static std::map<std::string, std::string> simpleParseJson(std::string_view text);

    /// For development: raise the sample results of `DataGenerator`.
    void NotifyLogin();
    void NotifyWakeup();

    void OnFrame() override;

private:
    REFLECT(MessageCenter, Component, Actions(OnNerioMessage, NotifyLogin, NotifyWakeup));

    void OnDestroy() override;
};

} // namespace Nerio
