#pragma once
// A stand-alone file utility that enciphers and deciphers single files and
// whole folder trees with AES-128 under a key the caller supplies. Nothing in
// the program calls it and the program holds no key: the packs, the catalogue
// and the database are stored in the clear.
//
// File format: electronic codebook (every 16-byte block enciphered on its
// own), the last block filled up with zero bytes, no length stored. So an
// enciphered file is its source's length rounded up to 16, and deciphering
// gives the source followed by its padding zeros. Files made this way may
// exist, so the format stays as it is.
//
// Paths are Windows-style, as everywhere in the program (the platform layer
// converts them); a folder and a pattern are joined with a backslash.

#include <memory>

#include "data/reports.h"

namespace plat {
class Aes128;
}

class CAes {
public:
    CAes();
    ~CAes();
    CAes(const CAes&) = delete;
    CAes& operator=(const CAes&) = delete;

    // Always AES-128: 4-word blocks and key, 10 rounds, whatever length is
    // stated. The first 16 bytes of the key are used; a shorter stated key is
    // filled up with zero bytes rather than read past its end.
    void SetKey(int nKeyBytes, const char* key);
    // One 16-byte block each; in and out may be the same buffer.
    void EncryptBlock(const char* in, char* out);
    void DecryptBlock(const char* in, char* out);

    int m_nNb = 4;   // block size in 32-bit words
    int m_nNk = 4;   // key size in 32-bit words
    int m_nNr = 10;  // rounds
    unsigned char m_key[16] = {};

private:
    std::unique_ptr<plat::Aes128> m_cipher;
};

// What the file functions say when they refuse a name: the utility takes
// regular files only. A folder would read as nothing, a device such as
// /dev/zero would never end, and a FIFO would keep it waiting for ever.
inline constexpr char kAesSourceNotRegularText[] = "%s 不是普通文件，不能作为源文件！";
inline constexpr char kAesTargetNotRegularText[] = "%s 不是普通文件，不能作为目标文件！";

// 1 on success, 0 on failure: either file cannot be opened, a read or write
// fails, source and destination are the same file (a file is never
// enciphered onto itself; it is left as it was), or either is no regular
// file. The destination is replaced only on success (written beside it and
// renamed over it; through a link, the file it leads to): on any failure an
// existing destination keeps its bytes and a missing one is not made. A
// refused destination is neither opened nor written; `reports` (when given)
// gets the text that names what was refused. The source is closed on every
// way out.
int AesEncryptFile(const char* src, const char* dst, CAes* aes, Reports* reports = nullptr);
// As above with the inverse cipher. A source whose length is not a multiple
// of 16 gives 0 and writes nothing; the padding zeros of the last block stay
// in the output.
int AesDecryptFile(const char* src, const char* dst, CAes* aes, Reports* reports = nullptr);

// Every entry of the folder whose name matches the pattern ('*' and '?',
// ASCII case ignored; "*.*" matches every name): a matching sub-folder is
// walked the same way, a matching file is enciphered to its path without the
// file name's last extension followed by the suffix, or deciphered to its
// path followed by the suffix. The whole tree is listed before anything is
// written, so the walk never takes its own outputs as inputs, and each real
// folder is walked once however many links lead to it. An output is never
// written over another input file of the walk: such a file is skipped and
// fails, like a file whose output is itself. An entry that is no regular
// file (a FIFO, a link to a device) is refused as above, its text added to
// `reports`. The files' results are not collected: both return 1.
int AesEncryptDirectory(const char* dir, const char* pattern, const char* suffix, CAes* aes,
                        Reports* reports = nullptr);
int AesDecryptDirectory(const char* dir, const char* pattern, const char* suffix, CAes* aes,
                        Reports* reports = nullptr);
