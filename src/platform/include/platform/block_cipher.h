#pragma once
// A 128-bit block cipher with a 128-bit key (the standard AES-128), one block
// at a time. Nothing here names a type of the crypto library; it stays in
// block_cipher.cpp.

#include <cstddef>
#include <memory>

namespace plat {

class Aes128 {
public:
    static constexpr std::size_t kBlockBytes = 16;
    static constexpr std::size_t kKeyBytes = 16;

    Aes128();
    ~Aes128();
    Aes128(const Aes128&) = delete;
    Aes128& operator=(const Aes128&) = delete;

    // Expands the 16-byte key for both directions. False when the library
    // refuses it; the blocks then come out as zeros.
    bool SetKey(const unsigned char* key);
    // One 16-byte block; in and out may be the same buffer.
    void Encrypt(const unsigned char* in, unsigned char* out);
    void Decrypt(const unsigned char* in, unsigned char* out);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace plat
