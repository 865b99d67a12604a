#include "online/http/DeviceToken.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <filesystem>
#include <stdexcept>

#include "engine/storage/Files.h"

namespace online::token {
namespace {

using Bits = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string Hex(const Bits& bits) { return fmt::format("{:02x}", fmt::join(bits, "")); }

std::string Create(const std::string& path) {
    Bits bits;
    if (RAND_bytes(bits.data(), static_cast<int>(bits.size())) != 1) throw std::runtime_error("no random numbers");
    engine::files::Replace(path, Hex(bits), {.isDurable = true});
    return Hex(bits);
}

}  // namespace

std::string LoadOrCreate(const std::string& path) {
    namespace fs = std::filesystem;
    if (!engine::files::Exists(path)) return Create(path);

    // A copy or a restored backup may have come with wider permissions.
    fs::permissions(path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove);
    std::string token = engine::files::Read(path);
    if (token.ends_with('\n')) token.pop_back();
    if (IsWellFormed(token)) return token;
    engine::files::SetAside(path, false);
    return Create(path);
}

bool IsWellFormed(std::string_view token) {
    return token.size() == 2 * sizeof(Bits) && token.find_first_not_of("0123456789abcdef") == token.npos;
}

// A token is too random to be guessed, so it needs neither salt nor a slow hash.
std::string Hash(std::string_view token) {
    Bits digest;
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    return Hex(digest);
}

}  // namespace online::token
