/*
 * Turns entry names into stored keys and seals values into base64 text that Open can reverse,
 * while a name is only hashed and never recovered. DeriveKeys fills the two key arrays that
 * StoredKey, Seal and Open read, so it has to succeed before them. Seal and Open must get the same
 * storedKey text for a value, or the tag check fails. Forget runs before each derivation, after a
 * failed one and on destruction.
 */
#include "engine/services/PreferencesCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/services/Base64.h"

namespace engine {

namespace {

constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kDigestSize = 32;
// Base64 turns each started group of 3 bytes into 4 characters: (32 + 2) / 3 is 11 in integer
// division, times 4 gives 44.
constexpr std::size_t kStoredKeyLength = (kDigestSize + 2) / 3 * 4;

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

int Length(std::size_t size) {
    return static_cast<int>(size);
}

// The version byte and the stored key are authenticated along with the value.
std::string AssociatedData(std::string_view storedKey) {
    // Seal and Open both build their associated data here. Changing these bytes makes every value
    // sealed earlier fail to open.
    std::string data(1, static_cast<char>(PreferencesCipher::kFormatVersion));
    data += storedKey;
    return data;
}

}  // namespace

PreferencesCipher::~PreferencesCipher() {
    Forget();
}

void PreferencesCipher::Forget() {
    // OPENSSL_cleanse is used because a plain memset of memory that is about to die may be
    // optimised away.
    OPENSSL_cleanse(valueKey_.data(), valueKey_.size());
    OPENSSL_cleanse(nameKey_.data(), nameKey_.size());
    hasKeys_ = false;
}

bool PreferencesCipher::DeriveKeys(std::string_view password, std::string_view salt) {
    // Old keys go first, so a failure further down cannot leave the previous password's keys in
    // use.
    Forget();
    // One PBKDF2 block (its cost is per 32 bytes of output); the two working keys are then
    // separated from it by HMAC with distinct labels.
    std::array<unsigned char, kKeySize> master{};
    bool ok = PKCS5_PBKDF2_HMAC(password.data(), Length(password.size()), Bytes(salt),
                                Length(salt.size()), kIterations, EVP_sha256(),
                                Length(master.size()), master.data()) == 1;
    // The labels are part of the stored format, as is the iteration count: changing either yields
    // other keys, and existing entries can no longer be found or opened.
    const std::pair<std::string_view, unsigned char*> labels[] = {
        {"preferences value key", valueKey_.data()}, {"preferences name key", nameKey_.data()}};
    for (const auto& [label, key] : labels) {
        unsigned int length = 0;
        // Once a step has failed, ok short-circuits the remaining HMAC calls, so no key is made
        // from a master that was not derived.
        ok = ok &&
             HMAC(EVP_sha256(), master.data(), Length(master.size()), Bytes(label), label.size(),
                  key, &length) != nullptr &&
             length == kKeySize;
    }
    OPENSSL_cleanse(master.data(), master.size());
    if (!ok) {
        // The first label may already have filled valueKey_ when the second fails, so both arrays
        // are wiped again.
        Forget();
        return false;
    }
    hasKeys_ = true;
    return true;
}

std::string PreferencesCipher::StoredKey(std::string_view name) const {
    std::array<unsigned char, kDigestSize> digest{};
    unsigned int digestLength = 0;
    HMAC(EVP_sha256(), nameKey_.data(), Length(nameKey_.size()), Bytes(name), name.size(),
         digest.data(), &digestLength);
    return Base64::Encode(
        std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

// Tests the form only, not whether the current keys produced the text. The length alone is not
// enough: 44 characters ending in two padding signs decode to 31 bytes, not 32.
bool PreferencesCipher::IsStoredKeyForm(std::string_view text) {
    if (text.size() != kStoredKeyLength) {
        return false;
    }
    const auto decoded = Base64::Decode(text);
    return decoded && decoded->size() == kDigestSize;
}

std::string PreferencesCipher::Seal(std::string_view storedKey, std::string_view plaintext) const {
    // One buffer holds the whole record. For a 5-byte plaintext it has 34 bytes: version at 0,
    // nonce at 1, cipher text at 13 and tag at 18.
    std::string sealed(1 + kNonceSize + plaintext.size() + kTagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    out[0] = kFormatVersion;
    unsigned char* nonce = out + 1;
    unsigned char* cipherText = nonce + kNonceSize;
    unsigned char* tag = cipherText + plaintext.size();
    // GCM loses its protection when a nonce repeats under one key, so without random bytes nothing
    // is sealed.
    if (RAND_bytes(nonce, Length(kNonceSize)) != 1) {
        return {};
    }
    const std::string aad = AssociatedData(storedKey);
    CipherContext context(EVP_CIPHER_CTX_new());
    int written = 0;
    int finalWritten = 0;
    // The order matters: a null output marks the first update as associated data, which must
    // precede the plaintext, and the tag exists only after the final call. GCM adds no padding, so
    // the cipher text is as long as the plaintext.
    const bool ok =
        context != nullptr &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, valueKey_.data(), nonce) ==
            1 &&
        EVP_EncryptUpdate(context.get(), nullptr, &written, Bytes(aad), Length(aad.size())) == 1 &&
        EVP_EncryptUpdate(context.get(), cipherText, &written, Bytes(plaintext),
                          Length(plaintext.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), cipherText + written, &finalWritten) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, Length(kTagSize), tag) == 1;
    if (!ok) {
        return {};
    }
    return Base64::Encode(sealed);
}

PreferencesCipher::OpenResult PreferencesCipher::Open(std::string_view storedKey,
                                                      std::string_view sealed,
                                                      std::string& plaintext) const {
    plaintext.clear();
    const auto decoded = Base64::Decode(sealed);
    if (!decoded) {
        return OpenResult::NotBase64;
    }
    // The smallest record is 29 bytes, an empty value. This check also keeps the subtraction for
    // cipherSize from wrapping around.
    if (decoded->size() < 1 + kNonceSize + kTagSize) {
        return OpenResult::TooShort;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(decoded->data());
    if (in[0] != kFormatVersion) {
        return OpenResult::UnknownVersion;
    }
    const unsigned char* nonce = in + 1;
    const unsigned char* cipherText = nonce + kNonceSize;
    const std::size_t cipherSize = decoded->size() - 1 - kNonceSize - kTagSize;
    // The tag control takes a non-const pointer but only reads from it.
    std::array<unsigned char, kTagSize> tag{};
    std::copy_n(cipherText + cipherSize, kTagSize, tag.begin());

    const std::string aad = AssociatedData(storedKey);
    std::string opened(cipherSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(opened.data());
    CipherContext context(EVP_CIPHER_CTX_new());
    int written = 0;
    int finalWritten = 0;
    // Mirrors Seal, except that the expected tag is set before the final call, which is the step
    // that compares it.
    const bool ok =
        context != nullptr &&
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, valueKey_.data(), nonce) ==
            1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &written, Bytes(aad), Length(aad.size())) == 1 &&
        EVP_DecryptUpdate(context.get(), out, &written, cipherText, Length(cipherSize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, Length(kTagSize), tag.data()) ==
            1 &&
        EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten) == 1;
    // Decrypted bytes are unverified until the final call succeeds, so they are wiped and
    // plaintext stays empty. A failure of the library itself ends here too.
    if (!ok) {
        OPENSSL_cleanse(opened.data(), opened.size());
        return OpenResult::NotAuthentic;
    }
    plaintext = std::move(opened);
    return OpenResult::Ok;
}

}  // namespace engine
