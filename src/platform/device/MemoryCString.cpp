#include "platform/device/MemoryCString.h"

#include "engine/core/Log.h"
#include "engine/os/Desktop.h"

void MemoryCString::showAsToast(const std::string& text) {
    Log::Info("{}", text);
    Desktop::Notify("Skarnell", text);
}
