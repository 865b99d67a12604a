#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

/// AES-256-GCM under a key derived once from a secret. The tag makes any damage to a sealed file show.
/// Sealed bytes are a signature, a random nonce, the encrypted text and the tag.
class Cipher {
public:
    explicit Cipher(std::string_view secret);

    static bool LooksSealed(std::string_view bytes);

    std::string Seal(std::string_view text) const;
    /// Throws DataError unless the bytes were sealed with this secret and are intact.
    std::string Open(std::string_view bytes) const;

private:
    std::array<unsigned char, 32> key{};
};

}  // namespace engine
