#pragma once
// Execution-order markers: a component class records the order it wants among the classes of
// one frame, for the authoring tool. The running game reads none of them; the order it relies on
// is each class's kExecutionOrder. A class carries a marker as a static member:
//
//   static inline const Brenvale::Utils::ExecuteAfterAttribute kExecuteAfter{typeid(Pager)};
//   static inline const Brenvale::CommonTools::Utils::ExecutionOrderAttribute kOrder{2000};

#include <typeindex>
#include <typeinfo>

namespace Brenvale::Utils {

// The marked class is to run after TargetType, by OrderIncrease.
struct ExecuteAfterAttribute {
    std::type_index TargetType;
    int OrderIncrease = 10;

    explicit ExecuteAfterAttribute(const std::type_info& targetType) : TargetType(targetType) {}
};

// The marked class is to run before TargetType, by OrderDecrease.
struct ExecuteBeforeAttribute {
    std::type_index TargetType;
    int OrderDecrease = 10;

    explicit ExecuteBeforeAttribute(const std::type_info& targetType) : TargetType(targetType) {}
};

}  // namespace Brenvale::Utils

namespace Brenvale::CommonTools::Utils {

// The marked class's order: 0 without one, larger orders later in the same frame.
struct ExecutionOrderAttribute {
    int Order;

    explicit constexpr ExecutionOrderAttribute(int order) : Order(order) {}
};

}  // namespace Brenvale::CommonTools::Utils
