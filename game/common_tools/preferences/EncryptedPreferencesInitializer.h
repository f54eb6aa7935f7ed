#pragma once
// EncryptedPreferencesInitializer: opens the world's encrypted preferences at creation with the
// product's preference password and the salt "<product name>-<password>". It belongs in the
// first scene that loads, so that the store is open before any component's first frame reads a
// preference.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class EncryptedPreferencesInitializer : public engine::Component {
    ENGINE_COMPONENT(EncryptedPreferencesInitializer)

public:
    static void Reflect(engine::TypeBuilder<EncryptedPreferencesInitializer>& type) { (void)type; }

protected:
    void Awake() override;
};
