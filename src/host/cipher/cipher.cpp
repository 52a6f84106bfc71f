/*
 * Encrypts, decrypts, hashes and encodes byte strings with OpenSSL. Each encryption or decryption
 * is a Pass of its own, set up with key and vector and run once by Over. GCM also moves a tag
 * through ExchangeTag, after the text when sealing but before it when unsealing. Failed checks end
 * in Require, which throws.
 */
#include "host/cipher/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace cipher {
namespace {

constexpr std::size_t kBlockBytes = 16;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
constexpr std::size_t kMd5Bytes = 16;

// The order matters: OpenSSL takes 0 for decrypting and 1 for encrypting.
enum Direction { kDecrypt, kEncrypt };
using Algorithm = std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)>;

void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

// Looking an algorithm up costs more than running it on a saved value, so each is looked up once.
const Algorithm& Cbc() {
    static const Algorithm cbc(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr), EVP_CIPHER_free);
    return cbc;
}

const Algorithm& Gcm() {
    static const Algorithm gcm(EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr), EVP_CIPHER_free);
    return gcm;
}

/// One pass of a cipher over one text.
class Pass {
public:
    Pass(const Algorithm& algorithm, const Key& key, std::string_view vector, Direction direction) {
        // OpenSSL gets only a pointer to the vector and reads as many bytes as the algorithm
        // wants, so a shorter one must be refused before that. The null checks stand first because
        // the length is asked of the algorithm.
        Require(context_ && algorithm && Length(vector) == EVP_CIPHER_get_iv_length(algorithm.get()) &&
                    EVP_CipherInit_ex2(context_.get(), algorithm.get(), key.data(), In(vector), direction, nullptr),
                "the cipher cannot be set up");
    }

    std::string Over(std::string_view input) {
        // Padding adds up to one block: 16 bytes of text become 32 in CBC.
        std::string output(input.size() + kBlockBytes, '\0');
        int body = 0, tail = 0;
        // The final step checks the padding in CBC and the tag in GCM. When it fails, the text
        // decrypted so far is dropped with the exception.
        Require(EVP_CipherUpdate(context_.get(), Out(output), &body, In(input), Length(input)) &&
                    EVP_CipherFinal_ex(context_.get(), Out(output) + body, &tail),
                "the data is damaged or the key is wrong");
        // For 20 bytes in CBC, body and tail are 16 each, so 32 of the 36 bytes stay.
        output.resize(body + tail);
        return output;
    }

    // The request decides the direction: getting fills the tag, setting reads it.
    void ExchangeTag(int request, std::string& tag) {
        Require(EVP_CIPHER_CTX_ctrl(context_.get(), request, Length(tag), tag.data()) > 0, "the cipher has no tag");
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

// The pass phrase and the rounds alone decide the key, so changing either makes earlier data
// unreadable.
Key DeriveKey(std::string_view passPhrase, int rounds) {
    Key key;
    Require(PKCS5_PBKDF2_HMAC(passPhrase.data(), Length(passPhrase), nullptr, 0, rounds, EVP_sha256(),
                              static_cast<int>(key.size()), key.data()),
            "no key can be derived");
    return key;
}

std::string Md5(std::string_view bytes) {
    std::string digest(kMd5Bytes, '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr), "MD5 is not available");
    return digest;
}

std::string EncryptCbc(std::string_view plain, const Key& key, std::string_view vector) {
    return Pass(Cbc(), key, vector, kEncrypt).Over(plain);
}

std::string DecryptCbc(std::string_view encrypted, const Key& key, std::string_view vector) {
    return Pass(Cbc(), key, vector, kDecrypt).Over(encrypted);
}

std::string Seal(std::string_view plain, const Key& key) {
    // GCM must not meet the same nonce twice under one key, so each call draws a new one. Equal
    // texts therefore seal differently.
    std::string nonce(kNonceBytes, '\0'), tag(kTagBytes, '\0');
    Require(RAND_bytes(Out(nonce), Length(nonce)) == 1, "there are no random numbers");
    Pass pass(Gcm(), key, nonce, kEncrypt);
    const std::string text = pass.Over(plain);
    // The tag covers the whole text and exists only once Over has finished.
    pass.ExchangeTag(EVP_CTRL_GCM_GET_TAG, tag);
    return nonce + text + tag;
}

std::string Unseal(std::string_view sealed, const Key& key) {
    // Below 28 bytes the subtractions that follow would wrap around. Exactly 28 is a sealed empty
    // text.
    Require(sealed.size() >= kNonceBytes + kTagBytes, "the data is cut short");
    std::string tag(sealed.substr(sealed.size() - kTagBytes));
    Pass pass(Gcm(), key, sealed.substr(0, kNonceBytes), kDecrypt);
    // The tag has to be in place before Over, whose final step compares it.
    pass.ExchangeTag(EVP_CTRL_GCM_SET_TAG, tag);
    return pass.Over(sealed.substr(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes));
}

std::string ToBase64(std::string_view bytes) {
    // The extra byte is for the zero that OpenSSL puts at the end: 5 bytes need 8 characters and a
    // buffer of 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    // OpenSSL counts padding as decoded zero bytes: "TQ==" yields 3, of which 2 are cut off to
    // leave "M".
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const int count = EVP_DecodeBlock(Out(bytes), In(text), Length(text));
    // A decoding error is reported as -1, which is below any padding.
    Require(count >= padding, "the text is not Base64");
    bytes.resize(count - padding);
    return bytes;
}

}  // namespace cipher
