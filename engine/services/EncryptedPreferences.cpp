/*
 * Puts a one-letter type tag before each value, seals the result through the cipher and keeps it
 * as a string in the underlying store under a derived key name. Reads run the other way: Check
 * opens and validates the sealed text, Read splits off the tag, and the getters compare it with
 * the type they want. Public reads and writes of values pass Ready first, so none of them touches
 * the store without keys. Initialize and Read delete entries that fail Check, so even a read can
 * leave the store with unsaved changes.
 */
#include "engine/services/EncryptedPreferences.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

using OpenResult = PreferencesCipher::OpenResult;

constexpr std::size_t kIntSize = 4;

// Lowest byte first whatever the machine's byte order: 258 becomes 02 01 00 00, and -1 becomes
// four FF bytes.
std::string EncodeInt(int value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    std::string bytes(kIntSize, '\0');
    for (std::size_t i = 0; i < kIntSize; ++i) {
        bytes[i] = static_cast<char>(bits >> (8 * i) & 0xFF);
    }
    return bytes;
}

// Reads four bytes without checking the length; the size rule for 'i' in Check guarantees them for
// GetInt.
int DecodeInt(std::string_view bytes) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kIntSize; ++i) {
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return std::bit_cast<int>(bits);
}

// The texts are worded to follow "is" in the warnings of Initialize and Read.
const char* Describe(OpenResult result) {
    switch (result) {
        case OpenResult::NotBase64:
            return "not base64 text";
        case OpenResult::TooShort:
            return "too short";
        case OpenResult::UnknownVersion:
            return "of an unknown format";
        case OpenResult::NotAuthentic:
            return "not authentic (changed, moved or written with another password)";
        case OpenResult::Ok:
            break;
    }
    return "malformed";
}

// Authentic plaintext whose type tag and size make no sense; only a bug writes that.
constexpr const char* kMalformed = "malformed";

// Opens the sealed value of one entry; an empty text when it reads, else why not.
std::string Check(const PreferencesCipher& cipher, const std::string& storedKey,
                  const PreferenceValue& value, std::string& plaintext) {
    // Write stores sealed values as strings only, so an int or float under such a key did not come
    // from here.
    const std::string* sealed = std::get_if<std::string>(&value);
    if (sealed == nullptr) {
        return "not text";
    }
    const OpenResult result = cipher.Open(storedKey, *sealed, plaintext);
    if (result != OpenResult::Ok) {
        return Describe(result);
    }
    // An integer is the tag plus exactly four bytes, 5 in all. A string may have any length: an
    // empty one is just "s", which is still not an empty plaintext.
    const bool wellFormed =
        !plaintext.empty() &&
        ((plaintext[0] == 'i' && plaintext.size() == 1 + kIntSize) || plaintext[0] == 's');
    return wellFormed ? std::string() : kMalformed;
}

}  // namespace

std::string EncryptedPreferences::FileLabel() const {
    return "Encrypted preferences in '" + store_.FilePath().string() + "'";
}

bool EncryptedPreferences::Initialize(std::string_view password, std::string_view salt) {
    if (!cipher_.DeriveKeys(password, salt)) {
        Log::Error(FileLabel() + ": the keys could not be derived; the store stays unusable.");
        return false;
    }
    std::vector<std::string> unreadable;
    std::string firstProblem;
    std::string plaintext;
    // Bad entries are collected first and deleted afterwards, because DeleteKey erases from the
    // very map this loop walks.
    for (const auto& [storedKey, value] : store_.Entries()) {
        if (!PreferencesCipher::IsStoredKeyForm(storedKey)) {
            continue;
        }
        const std::string problem = Check(cipher_, storedKey, value, plaintext);
        if (!problem.empty()) {
            if (unreadable.empty()) {
                firstProblem = problem;
            }
            unreadable.push_back(storedKey);
        }
    }
    for (const auto& storedKey : unreadable) {
        // Marks the store as changed, so its next Flush writes the file without these entries.
        store_.DeleteKey(storedKey);
    }
    if (!unreadable.empty()) {
        const bool one = unreadable.size() == 1;
        Log::Warning(FileLabel() + ": " + std::to_string(unreadable.size()) +
                     (one ? " stored value cannot be read (it is "
                          : " stored values cannot be read (the first is ") +
                     firstProblem + ") and " + (one ? "was" : "were") +
                     " dropped; the next save leaves " + (one ? "it" : "them") + " out.");
    }
    return true;
}

// The key is a pointer because DeleteAll has none to name; the message then shows empty
// parentheses, as in DeleteAll().
bool EncryptedPreferences::Ready(const char* call, const std::string_view* key) const {
    if (cipher_.HasKeys()) {
        return true;
    }
    const std::string argument = key != nullptr ? "\"" + std::string(*key) + "\"" : "";
    Log::Error(std::string("EncryptedPreferences.") + call + "(" + argument +
               ") was called before Initialize; reads give the default and writes are "
               "dropped.");
    return false;
}

bool EncryptedPreferences::Read(std::string_view key, const char* call, ValueType& type,
                                std::string& payload) {
    if (!Ready(call, &key)) {
        return false;
    }
    // The lookup relies on StoredKey giving the same text for a key here as it did in Write.
    const std::string storedKey = cipher_.StoredKey(key);
    const auto it = store_.Entries().find(storedKey);
    if (it == store_.Entries().end()) {
        return false;
    }
    std::string plaintext;
    const std::string problem = Check(cipher_, storedKey, it->second, plaintext);
    if (!problem.empty()) {
        // Only a change made to the underlying store after Initialize gets here.
        Log::Warning(FileLabel() + ": the value of \"" + std::string(key) + "\" is " + problem +
                     "; it was dropped.");
        // Erasing the entry invalidates the iterator, so nothing may use it after this.
        store_.DeleteKey(storedKey);
        return false;
    }
    // Check has let through only 'i' and 's', so the cast yields one of the two enumerators.
    type = static_cast<ValueType>(plaintext[0]);
    // Copies from position 1 to the end; for the plaintext "s" that is the empty string.
    payload.assign(plaintext, 1);
    return true;
}

// Relies on the caller having passed Ready, since it uses the keys without asking.
void EncryptedPreferences::Write(std::string_view key, ValueType type, std::string_view payload) {
    const std::string storedKey = cipher_.StoredKey(key);
    std::string plaintext(1, static_cast<char>(type));
    plaintext += payload;
    // Each seal draws a new nonce, so an unchanged value is left as it is: no needless write.
    const auto it = store_.Entries().find(storedKey);
    std::string current;
    // An existing entry that fails Check counts as different and is simply overwritten below.
    if (it != store_.Entries().end() && Check(cipher_, storedKey, it->second, current).empty() &&
        current == plaintext) {
        return;
    }
    // The stored key goes into the seal just as Check passes it to Open, which is why a value
    // copied to another entry no longer opens.
    const std::string sealed = cipher_.Seal(storedKey, plaintext);
    if (sealed.empty()) {
        Log::Error(FileLabel() + ": the value of \"" + std::string(key) +
                   "\" could not be encrypted; it was not stored.");
        return;
    }
    store_.SetString(storedKey, sealed);
}

int EncryptedPreferences::GetInt(std::string_view key, int defaultValue) {
    ValueType type{};
    std::string payload;
    // A value of the other type gives the default too, but unlike an unreadable one it stays in
    // the store.
    if (!Read(key, "GetInt", type, payload) || type != ValueType::Int) {
        return defaultValue;
    }
    return DecodeInt(payload);
}

std::string EncryptedPreferences::GetString(std::string_view key, std::string_view defaultValue) {
    ValueType type{};
    std::string payload;
    if (!Read(key, "GetString", type, payload) || type != ValueType::String) {
        return std::string(defaultValue);
    }
    return payload;
}

void EncryptedPreferences::SetInt(std::string_view key, int value) {
    if (Ready("SetInt", &key)) {
        Write(key, ValueType::Int, EncodeInt(value));
    }
}

void EncryptedPreferences::SetString(std::string_view key, std::string_view value) {
    if (Ready("SetString", &key)) {
        Write(key, ValueType::String, value);
    }
}

bool EncryptedPreferences::HasKey(std::string_view key) {
    ValueType type{};
    std::string payload;
    // Opens the value rather than just looking for the key, so asking about an unreadable entry
    // logs a warning and drops it.
    return Read(key, "HasKey", type, payload);
}

void EncryptedPreferences::DeleteKey(std::string_view key) {
    if (Ready("DeleteKey", &key)) {
        store_.DeleteKey(cipher_.StoredKey(key));
    }
}

void EncryptedPreferences::DeleteAll() {
    if (!Ready("DeleteAll", nullptr)) {
        return;
    }
    // Keys are copied out before deleting, for the same reason as in Initialize: the map must not
    // change while it is being walked.
    std::vector<std::string> own;
    for (const auto& entry : store_.Entries()) {
        if (PreferencesCipher::IsStoredKeyForm(entry.first)) {
            own.push_back(entry.first);
        }
    }
    for (const auto& storedKey : own) {
        store_.DeleteKey(storedKey);
    }
}

}  // namespace engine
