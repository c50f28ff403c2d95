/*
 * Lets scripts use nodes and components as if they were Lua objects. BindScene fills the metatable
 * that LuaStack puts on every boxed object, so LuaStack::Open must have declared it first. Reading
 * a member tries the properties and fields and then the methods, while writing reaches only
 * properties and fields. Values cross as `Value`, and a FormatError thrown on the way becomes an
 * error in the script.
 */
#include "engine/script/SceneBindings.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/TypeInfo.h"
#include "engine/script/FunctionField.h"
#include "engine/script/LuaStack.h"

#include <fmt/format.h>

namespace {

/// What a script can call on a node. The node itself is argument 0.
using NodeMethod = Value (*)(Node& node, ScriptArguments arguments);

struct NodeProperty {
    std::function<Value(const Node&)> Get;
    std::function<void(Node&, const Value&)> Set;
};

// Wraps a getter and a setter of Node. FieldForm converts both ways, as it does for reflected
// fields, so a vector is read and written in its text form.
template <class T>
NodeProperty Property(auto getter, auto setter) {
    return {[getter](const Node& node) { return FieldForm<T>::ToValue((node.*getter)()); },
            [setter](Node& node, const Value& value) { (node.*setter)(FieldForm<T>::FromValue(value)); }};
}

const TypeInfo& TypeNamed(const std::string& name) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (type == nullptr) {
        throw FormatError(fmt::format("there is no component '{}'", name));
    }
    return *type;
}

// Names must match in case, unlike those of component fields. SetLocalScale needs its cast because
// it is overloaded, and an `auto` parameter cannot choose between overloads.
const std::map<std::string, NodeProperty> NodeProperties{
    {"Name", Property<std::string>(&Node::Name, &Node::SetName)},
    {"Active", Property<bool>(&Node::Active, &Node::SetActive)},
    {"Parent", Property<Ref<Node>>(&Node::Parent, &Node::SetParent)},
    {"Position", Property<Vec3>(&Node::Position, &Node::SetPosition)},
    {"LocalPosition", Property<Vec3>(&Node::LocalPosition, &Node::SetLocalPosition)},
    {"LocalEuler", Property<Vec3>(&Node::LocalEuler, &Node::SetLocalEuler)},
    {"LocalScale", Property<Vec3>(&Node::LocalScale, static_cast<void (Node::*)(const Vec3&)>(&Node::SetLocalScale))},
};

// Arguments start at 1: in node:Find("Door"), the node is 0 and "Door" is 1. The return type is
// spelled out so that each lambda converts to NodeMethod whatever reference it returns.
const std::map<std::string, NodeMethod> NodeMethods{
    {"Find", [](Node& node, ScriptArguments call) -> Value { return node.Find(call.Text(1)); }},
    {"FindDeep", [](Node& node, ScriptArguments call) -> Value { return node.FindDeep(call.Text(1)); }},
    {"Get", [](Node& node, ScriptArguments call) -> Value { return node.Get(TypeNamed(call.Text(1))); }},
    {"Add", [](Node& node, ScriptArguments call) -> Value { return node.Add(TypeNamed(call.Text(1))); }},
    {"Instantiate", [](Node& node, ScriptArguments call) -> Value { return node.Instantiate(call.NodeAt(1)); }},
    {"Destroy",
     [](Node& node, ScriptArguments) -> Value {
         node.Destroy();
         return {};
     }},
};

Ref<Object> ObjectAt(ScriptArguments arguments, size_t index) {
    return FieldForm<Ref<Object>>::FromValue(AsPlain(arguments.At(index)));
}

[[noreturn]] void ThrowUnknown(const Ref<Object>& object, const std::string& member) {
    throw FormatError(fmt::format("{} has no member '{}'", object ? object->Label() : "a destroyed object", member));
}

/// Nothing if the object has no such property or field.
std::optional<Value> ReadProperty(const Ref<Object>& object, const std::string& name) {
    // Answered before the object is looked at, so that a script can ask it of a destroyed object,
    // where other members raise an error.
    if (name == "Exists") {
        return static_cast<bool>(object);
    }
    if (const Ref<Node> node = object.As<Node>(); node && NodeProperties.contains(name)) {
        return NodeProperties.at(name).Get(*node);
    }
    const Ref<Component> component = object.As<Component>();
    if (!component) {
        return std::nullopt;
    }
    // Comes before the field lookup, so on reading it hides a field called "Node".
    if (name == "Node") {
        return Ref<Object>(component->GetNode());
    }
    const FieldInfo* field = component->Type().FindField(name);
    // A field that holds an empty value still counts as found, which keeps Index from going on to
    // look for a method.
    return field != nullptr ? std::optional(field->Get(*component)) : std::nullopt;
}

// "Exists" and "Node" have no case here, so assigning to them is an error unless the component has
// a field of that name.
void WriteProperty(const Ref<Object>& object, const std::string& name, const Value& value) {
    const Ref<Component> component = object.As<Component>();
    if (const Ref<Node> node = object.As<Node>(); node && NodeProperties.contains(name)) {
        NodeProperties.at(name).Set(*node, value);
    } else if (const FieldInfo* field = component ? component->Type().FindField(name) : nullptr) {
        field->Set(*component, value);
    } else {
        ThrowUnknown(object, name);
    }
}

/// The object is argument 0.
Script::Native MethodOf(const Ref<Object>& object, const std::string& name) {
    if (const Ref<Node> node = object.As<Node>(); node && NodeMethods.contains(name)) {
        // The call works on the node that the method was looked up on; argument 0 only holds its
        // place. A script must therefore call with a colon, or its first argument is taken for the
        // node.
        return [node, method = NodeMethods.at(name)](ScriptArguments call) { return method(*node, call); };
    }
    const Ref<Component> component = object.As<Component>();
    const ActionInfo* action = component ? component->Type().FindAction(name) : nullptr;
    if (action == nullptr) {
        ThrowUnknown(object, name);
    }
    return [component, action](ScriptArguments call) {
        std::vector<Value> arguments;
        // Skips the object: door:Open(2, true) passes 2 and true to the action.
        for (size_t i = 1; i < call.Count(); ++i) {
            arguments.push_back(AsPlain(call.At(i)));
        }
        return action->Invoke(*component, arguments);
    };
}

// Properties and fields come first, so a field hides an action of the same name.
ScriptValue Index(lua_State* lua, ScriptArguments access) {
    const Ref<Object> object = ObjectAt(access, 0);
    if (const std::optional<Value> value = ReadProperty(object, access.Text(1))) {
        return *value;
    }
    // PushNative leaves the closure on top, and the LuaSlot takes it off again. Each lookup makes
    // a new function.
    LuaStack::PushNative(lua, MethodOf(object, access.Text(1)));
    return ScriptFunction(std::make_shared<LuaSlot>(lua));
}

// Argument 0 is the object, 1 the member's name and 2 the new value. A `Value` cannot hold a
// function, so one travels inside a carrier object. The carrier lives only for this call, and
// FieldForm<ScriptFunction> copies the function out of it.
ScriptValue Assign(ScriptArguments access) {
    const ScriptValue value = access.At(2);
    FunctionCarrier carrier;
    if (const auto* function = std::get_if<ScriptFunction>(&value)) {
        carrier.Function = *function;
    }
    WriteProperty(ObjectAt(access, 0), access.Text(1), carrier.Function ? Ref<Object>(&carrier) : AsPlain(value));
    return {};
}

// Gives the first component in the order of FindAll whose type is the named one or derives from
// it. If there is none the result is empty, but an unknown type name is an error.
Value FindComponent(ScriptArguments call) {
    const TypeInfo& type = TypeNamed(call.Text(0));
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component->Type().IsA(type)) {
            return component;
        }
    }
    return {};
}

} // namespace

void BindScene(Script& script, lua_State* lua) {
    // Each push of an object makes a new box, so without `__eq` two references to the same node
    // would compare as different.
    const std::pair<const char*, Script::Native> metamethods[] = {
        {"__index", [lua](ScriptArguments access) { return Index(lua, access); }},
        {"__newindex", &Assign},
        {"__eq", [](ScriptArguments pair) { return Value(ObjectAt(pair, 0) == ObjectAt(pair, 1)); }},
        {"__tostring", [](ScriptArguments object) { return Value(object.Text(0)); }},
    };
    luaL_getmetatable(lua, LuaStack::ObjectKind);
    for (const auto& [name, function] : metamethods) {
        LuaStack::PushNative(lua, function);
        lua_setfield(lua, -2, name);
    }
    lua_pop(lua, 1);

    script.Define("Scene", "Name", [](ScriptArguments) { return Value(Scenes::Current()); });
    // The functions of `Scene` are called with a dot, so their arguments start at 0.
    script.Define("Scene", "Find", [](ScriptArguments call) { return Value(Scenes::Find(call.Text(0))); });
    script.Define("Scene", "FindComponent", &FindComponent);
    script.Define("Scene", "Create",
                  [](ScriptArguments call) { return Value(Node::Create(call.Text(0), call.NodeAt(1))); });
    // Scene.Template("Coin", xml) is listed as "script/Coin.xml", apart from the keys that
    // Templates::Load uses. Calling it again with the same name replaces the earlier template.
    script.Define("Scene", "Template", [](ScriptArguments call) {
        return Value(Templates::Parse(call.Text(1), fmt::format("script/{}.xml", call.Text(0))));
    });
}
