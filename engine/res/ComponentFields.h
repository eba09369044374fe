#pragma once
// ComponentFields<T>: the one table of what a template may set on a component class.
// - A setting reads a JSON value into a member or through a setter; a value of the wrong shape is
//   refused (the caller logs it) and the field keeps its value.
// - A binding names a node by path from the template's root; the field gets a Ref to the object there
//   (Ref<GameObject>), its Transform, or its component of the field's type. A list binding takes an array
//   of paths. A default path is used when the template gives none.
// - Enums are read from their names, as the table lists them.
// - Values: bool, int, float, string, list of strings, [x, y] and [x, y, z] vectors, colours ("#rrggbb[aa]"
//   or [r, g, b, a] in 0..1) and rects [x, y, w, h]. Numbers must fit their type (JsonNumbers): 1e39 for a float
//   or 2147483648 for an int is a bad value, as is one a field's own check refuses.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

bool ReadValue(const nlohmann::json& json, bool& out);
bool ReadValue(const nlohmann::json& json, int& out);
bool ReadValue(const nlohmann::json& json, float& out);
bool ReadValue(const nlohmann::json& json, std::string& out);
bool ReadValue(const nlohmann::json& json, std::vector<std::string>& out);
bool ReadValue(const nlohmann::json& json, Vector2& out);
bool ReadValue(const nlohmann::json& json, Vector3& out);
bool ReadValue(const nlohmann::json& json, Color& out);
bool ReadValue(const nlohmann::json& json, Rect& out);

// One row of a class's table, type-erased for the registry.
struct FieldEntry {
    std::string name;
    // Settings: apply a JSON value; false when its shape is wrong.
    std::function<bool(Component&, const nlohmann::json&)> read;
    // Bindings: point the field at what `node` holds; false when the node lacks it.
    std::function<bool(Component&, GameObject& node)> bind;
    std::string defaultPath;

    bool IsBinding() const { return static_cast<bool>(bind); }
};

template <class T> class ComponentFields {
public:
    template <class V> ComponentFields& Setting(std::string name, V T::*member) {
        return SettingBy<V>(std::move(name), [member](T& owner, V value) { owner.*member = std::move(value); });
    }
    // A setting whose value must also pass `valid` (what the field can mean); another is refused as a bad shape.
    template <class V>
    ComponentFields& Setting(std::string name, V T::*member, std::type_identity_t<bool (*)(const V&)> valid) {
        return AddReader(std::move(name), [member, valid](Component& owner, const nlohmann::json& json) {
            V value{};
            if (!ReadValue(json, value) || !valid(value)) return false;
            static_cast<T&>(owner).*member = std::move(value);
            return true;
        });
    }
    template <class A> ComponentFields& Setting(std::string name, void (T::*setter)(A)) {
        using V = std::remove_cvref_t<A>;
        return SettingBy<V>(std::move(name), [setter](T& owner, V value) { (owner.*setter)(std::move(value)); });
    }
    // A setting through a setter whose value must also pass `valid`.
    template <class A>
    ComponentFields& Setting(std::string name, void (T::*setter)(A),
                             std::type_identity_t<bool (*)(const std::remove_cvref_t<A>&)> valid) {
        using V = std::remove_cvref_t<A>;
        return AddReader(std::move(name), [setter, valid](Component& owner, const nlohmann::json& json) {
            V value{};
            if (!ReadValue(json, value) || !valid(value)) return false;
            (static_cast<T&>(owner).*setter)(std::move(value));
            return true;
        });
    }
    template <class E>
    ComponentFields& Enum(std::string name, E T::*member, std::vector<std::pair<std::string, E>> names) {
        return AddEnum<E>(
            std::move(name), [member](T& owner, E value) { owner.*member = value; }, std::move(names));
    }
    template <class E>
    ComponentFields& Enum(std::string name, void (T::*setter)(E), std::vector<std::pair<std::string, E>> names) {
        return AddEnum<E>(
            std::move(name), [setter](T& owner, E value) { (owner.*setter)(value); }, std::move(names));
    }
    template <class U> ComponentFields& Bind(std::string name, Ref<U> T::*member, std::string defaultPath = {}) {
        FieldEntry entry;
        entry.name = std::move(name);
        entry.bind = [member](Component& owner, GameObject& node) {
            U* found = Lookup<U>(node);
            static_cast<T&>(owner).*member = Ref<U>(found);
            return found != nullptr;
        };
        entry.defaultPath = std::move(defaultPath);
        entries.push_back(std::move(entry));
        return *this;
    }
    template <class U> ComponentFields& Bind(std::string name, std::vector<Ref<U>> T::*member) {
        FieldEntry entry;
        entry.name = std::move(name);
        entry.bind = [member](Component& owner, GameObject& node) {
            U* found = Lookup<U>(node);
            if (found) (static_cast<T&>(owner).*member).push_back(Ref<U>(found));
            return found != nullptr;
        };
        entries.push_back(std::move(entry));
        return *this;
    }

    // A setting applied by a function (for fields of a base class or inside a struct).
    template <class V> ComponentFields& SettingBy(std::string name, std::function<void(T&, V)> apply) {
        return AddReader(std::move(name), [apply](Component& owner, const nlohmann::json& json) {
            V value{};
            if (!ReadValue(json, value)) return false;
            apply(static_cast<T&>(owner), std::move(value));
            return true;
        });
    }

    template <class E>
    ComponentFields& EnumBy(std::string name, std::function<void(T&, E)> apply,
                            std::vector<std::pair<std::string, E>> names) {
        return AddEnum<E>(std::move(name), std::move(apply), std::move(names));
    }

    std::vector<FieldEntry> Take() && { return std::move(entries); }

private:
    template <class E>
    ComponentFields& AddEnum(std::string name, std::function<void(T&, E)> apply,
                             std::vector<std::pair<std::string, E>> names) {
        return AddReader(std::move(name), [apply, names](Component& owner, const nlohmann::json& json) {
            if (!json.is_string()) return false;
            for (const auto& [text, value] : names) {
                if (json.get<std::string>() == text) {
                    apply(static_cast<T&>(owner), value);
                    return true;
                }
            }
            return false;
        });
    }
    ComponentFields& AddReader(std::string name, std::function<bool(Component&, const nlohmann::json&)> read) {
        FieldEntry entry;
        entry.name = std::move(name);
        entry.read = std::move(read);
        entries.push_back(std::move(entry));
        return *this;
    }
    template <class U> static U* Lookup(GameObject& node) {
        if constexpr (std::is_same_v<U, GameObject>)
            return &node;
        else if constexpr (std::is_same_v<U, Transform>)
            return &node.GetTransform();
        else
            return node.GetComponent<U>();
    }

    std::vector<FieldEntry> entries;
};

} // namespace engine
