#pragma once

#include <string>
#include <string_view>

/// The secret by which a server knows a device: 256 random bits, as 64 hexadecimal digits. Never log one.
namespace online::token {

/// Reads the token from a file that only the user can read, which is made if it is missing or holds none.
std::string LoadOrCreate(const std::string& path);

bool IsWellFormed(std::string_view token);

/// What a server keeps in the token's place.
std::string Hash(std::string_view token);

}  // namespace online::token
