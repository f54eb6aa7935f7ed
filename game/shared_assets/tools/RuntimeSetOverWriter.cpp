/*
 * Prepares a runtime set by emptying it or by filling it from another one, working only through
 * the untyped base so that any element type will do. Enabling the component runs the same
 * operation that can be called directly, provided the flag allows it.
 */
#include "game/shared_assets/tools/RuntimeSetOverWriter.h"

namespace Brenvale::SharedAssets::Tools {

void RuntimeSetOverWriter::Reflect(engine::TypeBuilder<RuntimeSetOverWriter>& type) {
    type.Base<engine::Component>()
        .Field("runtimeSet", &RuntimeSetOverWriter::runtimeSet, engine::Access::Private)
        .Field("clear", &RuntimeSetOverWriter::clear, engine::Access::Private)
        .Field("overWriteWith", &RuntimeSetOverWriter::overWriteWith, engine::Access::Private)
        .Field("overWriteOnEnable", &RuntimeSetOverWriter::overWriteOnEnable,
               engine::Access::Private)
        .Method("OverWrite", &RuntimeSetOverWriter::OverWrite);
}

void RuntimeSetOverWriter::OnEnable() {
    if (overWriteOnEnable) {
        OverWrite();
    }
}

void RuntimeSetOverWriter::OverWrite() {
    // Clearing takes precedence: a configured source is ignored while this flag is on, and it is
    // on by default.
    if (clear) {
        runtimeSet->Clear();
        return;
    }
    if (overWriteWith) {
        // Copy installs a new list and leaves the old one alone, so without this call anyone still
        // holding the old list would keep seeing its former entries.
        runtimeSet->Clear();
        runtimeSet->Copy(overWriteWith);
    }
}

bool RuntimeSetOverWriter::ValidateReplace(
    const engine::Ref<RuntimeSets::BaseRuntimeSet>& set) const {
    // Compares element types, not set classes. The presence test comes first, so a missing source
    // gives false without touching the component's own set.
    return set && set->GetItemsType() == runtimeSet->GetItemsType();
}

}  // namespace Brenvale::SharedAssets::Tools
