#pragma once
// EncryptedPreferences: string and integer values under string keys, kept in a Preferences store
// with both key and value encrypted as base64 text (see PreferencesCipher). Nothing of a key
// name, a value or the password can be read from the file, and a value that was changed, cut
// short, moved to another entry or written under another password reads as absent.
//
// Initialize must come first. Before it, every call is a programming error: it logs an error
// naming the call and the key, reads give the default and writes are dropped.
//
// Entries of the underlying store whose key has the stored-key form belong to this store; at
// Initialize those that cannot be read with the new keys are dropped with one warning, so the
// store starts fresh and the next save leaves them out. Other entries are left alone.
//
// The derived keys stay in memory only; the password, keys and values are never logged.

#include <string>
#include <string_view>

#include "engine/services/Preferences.h"
#include "engine/services/PreferencesCipher.h"

namespace engine {

class EncryptedPreferences {
public:
    explicit EncryptedPreferences(Preferences& store) : store_(store) {}

    // Derives the keys from password and salt (deliberately slow: a hundred thousand rounds)
    // and checks the stored entries. False when the crypto library failed (logged); the store
    // then stays uninitialised. Calling it again switches to the new password.
    bool Initialize(std::string_view password, std::string_view salt);
    bool IsInitialized() const { return cipher_.HasKeys(); }

    int GetInt(std::string_view key, int defaultValue = 0);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    // True only for a value that reads back.
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    // Deletes this store's entries; other entries of the underlying store stay.
    void DeleteAll();

    // Writes the underlying store now, or when changed; see Preferences.
    bool Save() { return store_.Save(); }
    void Flush() { store_.Flush(); }

    Preferences& Store() { return store_; }

private:
    enum class ValueType : char { Int = 'i', String = 's' };

    // The plaintext of the value stored for key, or false (absent or unreadable).
    bool Read(std::string_view key, const char* call, ValueType& type, std::string& payload);
    void Write(std::string_view key, ValueType type, std::string_view payload);
    bool Ready(const char* call, const std::string_view* key) const;
    std::string FileLabel() const;

    Preferences& store_;
    PreferencesCipher cipher_;
};

}  // namespace engine
