#include "app/scripts/ScriptHooks.h"

#include "app/scripts/LuaPatch.h"
#include "assets/Resources.h"
#include "data/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "net/update/LocalFolders.h"
#include "protocol/ScriptSignature.h"

namespace {

/// `entry` is the file's name in the update folder, as it was in its pack.
std::optional<std::string> ReadSigned(const std::string& entry) {
    const auto file = Files::Inside(LocalFolders::UpdatePath(), entry);
    std::optional<std::string> text = file && Files::Exists(*file) ? Files::Read(*file) : std::nullopt;
    if (!text) {
        return std::nullopt;
    }
    const auto signature = Files::Read(file->string() + std::string(ScriptSignature::Suffix));
    if (!ScriptSignature::Verify(GameConfig::ScriptPublicKey, entry, *text, signature.value_or(""))) {
        Log::Warning("{} is not run: it has no valid signature", entry);
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ReadScript(std::string_view name) {
    return ReadSigned(fmt::format("lua/{}.lua", name));
}

Resources::Supplied AsResource(const ScriptValue& value) {
    if (const auto* held = std::get_if<ScriptHeld>(&value)) {
        return std::any_cast<Resources::Supplied>(held->Content);
    }
    const Ref<Node> node = AsNode(value);
    return node ? Resources::Supplied(node) : Resources::Supplied();
}

ScriptValue FromResource(const Resources::Supplied& resource) {
    if (const auto* node = std::get_if<Ref<Node>>(&resource)) {
        return Value(*node);
    }
    return std::holds_alternative<std::monostate>(resource) ? ScriptValue() : ScriptHeld{resource};
}

template <class Asset>
Script::Native Loader(Asset (*load)(std::string_view)) {
    return [load](ScriptArguments arguments) {
        const Asset loaded = load(arguments.Text(0));
        return loaded ? FromResource(loaded) : ScriptValue();
    };
}

} // namespace

ScriptHooks::ScriptHooks() {
    lua.FindModule = &ReadScript;
    ExposeResources();
}

ScriptHooks::~ScriptHooks() {
    Hotfix::Install(nullptr);
}

void ScriptHooks::ExposeResources() {
    lua.Define("Resources", "Load", Loader(&Resources::Load));
    lua.Define("Resources", "LoadSprite", Loader(&Resources::LoadSprite));
    lua.Define("Resources", "LoadMaterial", Loader(&Resources::LoadMaterial));
    lua.DefineSlot("Resources", "Obj",
                   {[] { return FromResource(Resources::Obj); },
                    [](const ScriptValue& value) { Resources::Obj = AsResource(value); }});
    lua.DefineSlot("Resources", "LastRR",
                   {[] { return FromResource(Resources::LastRR); },
                    [](const ScriptValue& value) { Resources::LastRR = AsNode(value); }});
}

void ScriptHooks::Run(std::string_view name) {
    const std::optional<std::string> text = running.contains(name) ? std::nullopt : ReadScript(name);
    if (!text) {
        return;
    }
    const auto entry = running.emplace(name).first;
    if (!lua.Run(*text, name)) {
        // What it supplied before it failed may be half made.
        Resources::Obj = {};
        Resources::LastRR = nullptr;
    }
    running.erase(entry);
}

void ScriptHooks::LoadPatch() {
    const std::optional<std::string> text = ReadSigned(PatchFile);
    const std::optional<ScriptValue> result = text ? lua.Run(*text, PatchFile) : std::nullopt;
    Hotfix::Install(result ? std::make_shared<LuaPatch>(*result) : nullptr);
}
