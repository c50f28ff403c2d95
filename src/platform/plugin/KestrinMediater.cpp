/*
 * Configures the crash-report agent when the component starts: debug mode off, then the app id,
 * then the exception handler.
 */
#include "platform/plugin/KestrinMediater.h"

#include "data/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "platform/local/KestrinAgent.h"

REGISTER(KestrinMediater);

void KestrinMediater::OnStart() {
    Log::Debug("KestrinMediator init");
    KestrinAgent::SetDebugMode(false);
    KestrinAgent::InitWithAppId(GameConfig::CrashReportAppId);
    KestrinAgent::EnableExceptionHandler();
}
