#pragma once
// RuntimeSetOverWriter: empties a runtime set, or replaces its content with a copy of another
// set, when enabled or on demand. It runs first in a scene load (order -500), so a set prepared
// at load time is ready before the updaters of the same load add their targets.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/shared_assets/TestAccess.h"
#include "game/shared_assets/runtime_sets/BaseRuntimeSet.h"

namespace Brenvale::SharedAssets::Tools {

class RuntimeSetOverWriter : public engine::Component {
    ENGINE_COMPONENT(RuntimeSetOverWriter)
public:
    static constexpr int kExecutionOrder = -500;

    RuntimeSetOverWriter() = default;

    // With `clear`: empties the set. Otherwise, with a source: empties the set in place (so a
    // list obtained from it earlier is left empty), then copies the source in. Without a source
    // the set is not touched.
    void OverWrite();

    // Configuration check for the tools: a present source of the same element type.
    bool ValidateReplace(const engine::Ref<RuntimeSets::BaseRuntimeSet>& set) const;

    static void Reflect(engine::TypeBuilder<RuntimeSetOverWriter>& type);

protected:
    void OnEnable() override;

private:
    friend struct ::Brenvale::SharedAssets::TestAccess;

    engine::Ref<RuntimeSets::BaseRuntimeSet> runtimeSet;
    bool clear = true;
    engine::Ref<RuntimeSets::BaseRuntimeSet> overWriteWith;
    bool overWriteOnEnable = true;
};

}  // namespace Brenvale::SharedAssets::Tools
