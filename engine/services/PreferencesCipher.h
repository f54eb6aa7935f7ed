#pragma once
// The cryptography of EncryptedPreferences. From a password and a salt, PBKDF2-HMAC-SHA256
// derives a master key, and HMAC-SHA256 of it separates two keys: one names entries (the stored key
// is the HMAC-SHA256 of the key name, so a name always maps to the same stored key), one seals
// values with AES-256-GCM under a fresh random nonce. The stored key is authenticated with the
// value, so a value moved to another entry fails as surely as a changed one. Keys live in this
// object only and are wiped with it.
//
// Sealed value, base64: version (1 byte) | nonce (12) | cipher text | tag (16).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PreferencesCipher {
public:
    static constexpr int kIterations = 100000;
    static constexpr std::uint8_t kFormatVersion = 1;

    enum class OpenResult { Ok, NotBase64, TooShort, UnknownVersion, NotAuthentic };

    PreferencesCipher() = default;
    ~PreferencesCipher();
    PreferencesCipher(const PreferencesCipher&) = delete;
    PreferencesCipher& operator=(const PreferencesCipher&) = delete;

    // False when the crypto library failed; the cipher then has no keys.
    bool DeriveKeys(std::string_view password, std::string_view salt);
    bool HasKeys() const { return hasKeys_; }
    void Forget();

    // The stored key for a key name (44 base64 characters).
    std::string StoredKey(std::string_view name) const;
    // Whether text has the form of a stored key, i.e. whether an entry can be one of ours.
    static bool IsStoredKeyForm(std::string_view text);

    // Empty when the crypto library failed (no random numbers).
    std::string Seal(std::string_view storedKey, std::string_view plaintext) const;
    OpenResult Open(std::string_view storedKey, std::string_view sealed,
                    std::string& plaintext) const;

private:
    static constexpr std::size_t kKeySize = 32;

    std::array<unsigned char, kKeySize> valueKey_{};
    std::array<unsigned char, kKeySize> nameKey_{};
    bool hasKeys_ = false;
};

}  // namespace engine
