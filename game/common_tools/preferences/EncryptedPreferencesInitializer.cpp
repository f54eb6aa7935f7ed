/*
 * Opens the encrypted preferences once everything they need is in place: the preferences system,
 * the product settings and a well-formed password. Each check that fails logs an error and
 * returns, so Initialize is called only when all three hold.
 */
#include "game/common_tools/preferences/EncryptedPreferencesInitializer.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/PreferencesSystem.h"

void EncryptedPreferencesInitializer::Awake() {
    auto* preferences = gameObject().world().GetSystem<engine::PreferencesSystem>();
    if (preferences == nullptr) {
        engine::Log::Error(
            "EncryptedPreferencesInitializer: the world keeps no preferences; nothing is saved.",
            this);
        return;
    }
    engine::AssetDatabase* assets = engine::AssetDatabase::Of(gameObject().world());
    if (assets == nullptr) {
        engine::Log::Error(
            "EncryptedPreferencesInitializer: the world has no product settings to read the "
            "preference password from; the encrypted preferences stay closed.",
            this);
        return;
    }
    // The reference comes out of the asset database, so the null check above has to stay ahead of
    // it.
    const engine::ProductSettings& product = assets->product();
    // Tested before the store sees it, so that a malformed password is reported by the name of its
    // setting.
    if (!engine::ProductSettings::IsValidPassword(product.preferencePassword)) {
        engine::Log::Error(
            "EncryptedPreferencesInitializer: the product's preference password "
            "(\"preferencePassword\" in product.json) is not 15 printable characters; the "
            "encrypted preferences stay closed.",
            this);
        return;
    }
    preferences->encryptedPreferences().Initialize(
        product.preferencePassword, product.productName + "-" + product.preferencePassword);
}
