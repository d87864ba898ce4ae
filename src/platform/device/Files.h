#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace moonvale {

/// The whole content of a file. Throws `std::system_error`.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces a file, creating its folder, so that a kill, a power cut or a full disk leaves the old content or the new.
/// Throws `std::system_error`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Standard alphabet, padded, without line breaks.
std::string Base64Encode(std::string_view bytes);
/// Ignores white space. Throws `std::invalid_argument` for anything else that is not Base64.
std::string Base64Decode(std::string_view text);

}  // namespace moonvale
