/*
 * Enciphers and deciphers single blocks with AES-128 through OpenSSL's EVP interface. SetKey
 * prepares one context per direction; Encrypt and Decrypt hand theirs to Run, which gives a block
 * of zeros as long as no key has been taken.
 */
#include "platform/block_cipher.h"

#include <openssl/evp.h>

#include <cstring>

namespace plat {

namespace {
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherCtx NewCtx() {
    return CipherCtx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

// Electronic codebook without padding: each call enciphers exactly one block.
bool Init(EVP_CIPHER_CTX* ctx, const unsigned char* key, int encrypt) {
    // With padding on, deciphering would hold the block back and report no bytes written, which
    // Run takes for a failure.
    return ctx && EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt) == 1 &&
           EVP_CIPHER_CTX_set_padding(ctx, 0) == 1;
}

void Run(EVP_CIPHER_CTX* ctx, bool ready, const unsigned char* in, unsigned char* out) {
    // Working in a local block lets in and out be the same buffer.
    unsigned char block[Aes128::kBlockBytes] = {};
    int written = 0;
    if (!ready ||
        EVP_CipherUpdate(ctx, block, &written, in, static_cast<int>(Aes128::kBlockBytes)) != 1 ||
        written != static_cast<int>(Aes128::kBlockBytes)) {
        std::memset(block, 0, sizeof block);
    }
    std::memcpy(out, block, sizeof block);
}
}  // namespace

struct Aes128::Impl {
    CipherCtx enc = NewCtx();
    CipherCtx dec = NewCtx();
    bool ready = false;
};

Aes128::Aes128() : m_impl(std::make_unique<Impl>()) {}
Aes128::~Aes128() = default;

bool Aes128::SetKey(const unsigned char* key) {
    // A null key or a failed set-up also ends the use of a key set before.
    m_impl->ready = key && Init(m_impl->enc.get(), key, 1) && Init(m_impl->dec.get(), key, 0);
    return m_impl->ready;
}

void Aes128::Encrypt(const unsigned char* in, unsigned char* out) {
    Run(m_impl->enc.get(), m_impl->ready, in, out);
}

void Aes128::Decrypt(const unsigned char* in, unsigned char* out) {
    Run(m_impl->dec.get(), m_impl->ready, in, out);
}

}  // namespace plat
