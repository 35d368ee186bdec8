#pragma once
// Detached signatures of downloaded files (Ed25519). Nothing here names a
// type of the crypto library; it stays in signature.cpp.

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Whether `signature` (its 64 raw bytes) is the Ed25519 signature of `data`
// under the public key written as the base64 text of its 32 raw bytes
// (blanks around it ignored). False for a key or signature of the wrong
// shape, never an exception.
bool VerifyEd25519(std::string_view publicKeyBase64, std::string_view data,
                   std::string_view signature);

// The bytes of standard base64 text; nullopt when it is not valid base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace plat
