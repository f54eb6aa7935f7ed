#pragma once
// References in data:
//   null                                                  nothing
//   {"object": "finish"}                                  an object of the same file, or the
//                                                         component of the wanted type on it
//   {"object": "finish", "component": "FinishLine"}        a component of it ("index": n picks
//                                                         the n-th of that type, from 0)
//   {"asset": "events/PlayerWon"}                         the asset at content/assets/...json
//   {"template": "tiles/Straight"}                        a template's root object
//   {"template": "tiles/Straight", "component": "RoadTile"}   a component of that root
// In-memory copies (Instantiate) also use {"external": n} for objects outside the copied tree.

#include <typeinfo>

#include "engine/reflect/Json.h"

namespace engine {

class Object;
class GameObject;
class ReadContext;
class WriteContext;

// What the field or parameter wants.
struct ReferenceWant {
    const std::type_info* type;  // the wanted type, named in messages
    // What {"object": id} without "component" stands for (the object itself, or its component of
    // the wanted type); null when the wanted type cannot be a scene object or component.
    Object* (*pick)(GameObject& object);
    bool (*accepts)(Object* object);
};

// The referenced object, or null for `null` and after an error (`ok` tells them apart).
Object* ReadReference(const Json& in, ReadContext& context, const ReferenceWant& want, bool& ok);
Json WriteReference(const Object* object, WriteContext& context);

}  // namespace engine
