#pragma once
// The reflection contract every registered type follows. A type lists what the data layer may
// see in one static member next to its fields:
//
//   static void Reflect(engine::TypeBuilder<IntVariable>& type) {
//       type.Base<GenericVariable<int>>()
//           .Field("value", &IntVariable::value)             // serialised field, data name = code name
//           .Property("Value", &IntVariable::Value, &IntVariable::SetValue)  // bindable setter
//           .Method("IncrementCounter", &IntVariable::IncrementCounter);     // bindable method, 0..4 args
//   }
//
// and its folder's RegisterTypes.cpp registers it by its full name:
//
//   registry.Register<IntVariable>("Brenvale::SharedAssets::Variables::IntVariable");
//   registry.RegisterAbstract<AbstractVariable>("Brenvale::SharedAssets::Variables::AbstractVariable");
//
// THIS FILE IS A PLACEHOLDER: the data layer replaces it with the real builder, keeping these
// call forms.

namespace engine {

template <typename T>
class TypeBuilder {
public:
    template <typename B>
    TypeBuilder& Base() {
        return *this;
    }
    template <typename M>
    TypeBuilder& Field(const char*, M T::*) {
        return *this;
    }
    template <typename G, typename S>
    TypeBuilder& Property(const char*, G, S) {
        return *this;
    }
    template <typename F>
    TypeBuilder& Method(const char*, F) {
        return *this;
    }
};

class TypeRegistry {
public:
    template <typename T>
    void Register(const char*) {}
    template <typename T>
    void RegisterAbstract(const char*) {}
};

}  // namespace engine
