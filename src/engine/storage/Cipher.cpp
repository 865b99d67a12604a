/*
 * Seals text into one block of bytes and opens it again, using OpenSSL. Seal and Open share
 * Transform for the text and Finish for the tag, and differ in when they handle the tag: sealing
 * fetches it after finishing, opening supplies it before.
 */
#include "engine/storage/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

#include "engine/storage/Fields.h"

namespace engine {
namespace {

// Also the salt for the key, so changing it makes existing files both unrecognised and
// undecryptable.
constexpr std::string_view kSignature = "BELLHOP\x01";
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kHeaderSize = kSignature.size() + kNonceSize;
constexpr int kKeyRounds = 4096;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// OpenSSL reports success as 1. A comparison passed in converts to 1 or 0 and fits the same test.
void Expect(int result) {
    if (result != 1) throw std::runtime_error("the encryption library failed");
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// Encrypts or decrypts `input` into `output`, leaving the tag to the caller.
Context Transform(bool encrypts, const unsigned char* key, const unsigned char* nonce, std::string_view input,
                  unsigned char* output) {
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    Expect(context != nullptr);
    Expect(EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, nonce, encrypts));
    int written = 0;
    Expect(EVP_CipherUpdate(context.get(), output, &written, Bytes(input), static_cast<int>(input.size())));
    return context;
}

/// This mode holds no bytes back, so finishing only computes or checks the tag.
int Finish(const Context& context) {
    unsigned char nothing[EVP_MAX_BLOCK_LENGTH];
    int written = 0;
    return EVP_CipherFinal_ex(context.get(), nothing, &written);
}

}  // namespace

Cipher::Cipher(std::string_view secret) {
    Expect(PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), Bytes(kSignature), kSignature.size(),
                             kKeyRounds, EVP_sha256(), static_cast<int>(key.size()), key.data()));
}

bool Cipher::LooksSealed(std::string_view bytes) { return bytes.starts_with(kSignature); }

std::string Cipher::Seal(std::string_view text) const {
    std::string sealed(kSignature);
    // The sizes add up to 8 + 12 + text + 16, so a text of 10 bytes seals into 46.
    sealed.resize(kHeaderSize + text.size() + kTagSize);
    unsigned char* nonce = WritableBytes(sealed) + kSignature.size();
    unsigned char* body = nonce + kNonceSize;

    // Each call needs a fresh nonce: repeating one under the same key would break this mode's
    // secrecy and its tag.
    Expect(RAND_bytes(nonce, kNonceSize));
    const Context context = Transform(true, key.data(), nonce, text, body);
    Expect(Finish(context));
    Expect(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + text.size()));
    return sealed;
}

std::string Cipher::Open(std::string_view bytes) const {
    if (!LooksSealed(bytes)) throw DataError("the file is not encrypted");
    // Must precede the subtraction below, which would wrap around on shorter input. Exactly 36
    // bytes is valid and opens as an empty text.
    if (bytes.size() < kHeaderSize + kTagSize) throw DataError("the file is cut short");
    const std::string_view body = bytes.substr(kHeaderSize, bytes.size() - kHeaderSize - kTagSize);
    std::string tag(bytes.substr(bytes.size() - kTagSize));

    std::string text(body.size(), '\0');
    const Context context = Transform(false, key.data(), Bytes(bytes) + kSignature.size(), body, WritableBytes(text));
    Expect(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
    // Until this check passes the decrypted text is unverified, so it must not be returned or used
    // earlier.
    if (Finish(context) != 1) throw DataError("the file is damaged or was saved with another secret");
    return text;
}

}  // namespace engine
