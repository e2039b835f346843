#include "common/sha256.h"

#include <functional>

namespace {

constexpr std::array<uint32_t, 8> kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

}  // namespace

Sha256::Sha256() : m_state(kInitialState) {}

void Sha256::Add(Bytes data) {
    while (!data.empty()) {
        const size_t pending = m_length % kBlockSize;
        const size_t taken = std::min(data.size(), kBlockSize - pending);
        if (taken == kBlockSize) {
            Compress(data.data());
        } else {
            std::copy_n(data.begin(), taken, m_pending.begin() + pending);
            if (pending + taken == kBlockSize)
                Compress(m_pending.data());
        }
        m_length += taken;
        data = data.subspan(taken);
    }
}

Sha256::Digest Sha256::Finish() const {
    Sha256 padded = *this;
    padded.Add(BytesOf(uint8_t{0x80}));
    while ((padded.m_length + sizeof m_length) % kBlockSize != 0)
        padded.Add(BytesOf(uint8_t{0}));
    padded.Add(BytesOf(__builtin_bswap64(m_length * 8)));

    for (uint32_t& word : padded.m_state)
        word = __builtin_bswap32(word);
    return std::bit_cast<Digest>(padded.m_state);
}

void Sha256::Compress(const std::byte* block) {
    using std::rotr;
    uint32_t w[64];
    std::memcpy(w, block, kBlockSize);
    for (int i = 0; i < 16; ++i)
        w[i] = __builtin_bswap32(w[i]);
    for (int i = 16; i < 64; ++i)
        w[i] = w[i - 16] + (rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ w[i - 15] >> 3) + w[i - 7] +
               (rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ w[i - 2] >> 10);

    auto [a, b, c, d, e, f, g, h] = m_state;
#pragma GCC unroll 8
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 =
            h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRoundConstants[i] + w[i];
        const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g, g = f, f = e, e = d + t1;
        d = c, c = b, b = a, a = t1 + t2;
    }
    const std::array mixed = {a, b, c, d, e, f, g, h};
    std::ranges::transform(m_state, mixed, m_state.begin(), std::plus{});
}
