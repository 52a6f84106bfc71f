#pragma once

#include <array>
#include <string>
#include <string_view>

/// Bytes are held in strings. Input that cannot be decoded or decrypted throws `std::runtime_error`.
namespace cipher {

using Key = std::array<unsigned char, 32>;

/// PBKDF2 with HMAC-SHA-256 and no salt.
Key DeriveKey(std::string_view passPhrase, int rounds);
/// The digest's 16 bytes.
std::string Md5(std::string_view bytes);

/// AES-256-CBC with PKCS#7 padding under a vector of 16 bytes: equal input gives equal output.
std::string EncryptCbc(std::string_view plain, const Key& key, std::string_view vector);
std::string DecryptCbc(std::string_view encrypted, const Key& key, std::string_view vector);

/// AES-256-GCM as nonce, text and tag: unsealing notices any change to any of them.
std::string Seal(std::string_view plain, const Key& key);
std::string Unseal(std::string_view sealed, const Key& key);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace cipher
