/*
 * Checks Ed25519 signatures with OpenSSL. VerifyEd25519 takes the public key as base64 text, which
 * it passes through DecodeBase64, but the signature as raw bytes. A malformed key, a wrong length
 * and a signature that does not match all give the same false, so the caller cannot tell them
 * apart.
 */
#include "platform/signature.h"

#include <openssl/evp.h>

#include <memory>

namespace plat {
namespace {

constexpr std::size_t kPublicKeyBytes = 32;
constexpr std::size_t kSignatureBytes = 64;

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> DecodeBase64(std::string_view text) {
    text = Trimmed(text);
    // White space around the text is gone by now, but a line break inside it is refused below.
    // Empty text passes with size 0.
    if (text.size() % 4 != 0) return std::nullopt;
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
        if (!ok) return std::nullopt;
    }
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The block decoder counts padding as zero bytes.
    std::size_t size = static_cast<std::size_t>(n);
    // For "TQ==" the decoder reports 3 bytes, and the two '=' bring that down to 1, the letter
    // 'M'.
    if (!text.empty() && text.back() == '=') --size;
    if (text.size() >= 2 && text[text.size() - 2] == '=') --size;
    out.resize(size);
    return out;
}

bool VerifyEd25519(std::string_view publicKeyBase64, std::string_view data,
                   std::string_view signature) {
    const std::optional<std::string> key = DecodeBase64(publicKeyBase64);
    if (!key || key->size() != kPublicKeyBytes || signature.size() != kSignatureBytes) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(key->data()),
                                    key->size()),
        &EVP_PKEY_free);
    if (!pkey) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing; OpenSSL then requires the one-shot
    // EVP_DigestVerify, with no update calls.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) {
        return false;
    }
    // Errors can come back as negative numbers, so only an exact 1 counts as a match.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(), reinterpret_cast<const unsigned char*>(data.data()),
                            data.size()) == 1;
}

}  // namespace plat
