/*
 * Computes SHA-256 digests through OpenSSL's EVP interface, of bytes in memory or of a file read
 * in 64 KiB blocks. Both paths start a context, feed it and turn the final digest into lower-case
 * hex, throwing std::runtime_error when the digest or the file fails.
 */
#include "export/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace korvald {
namespace {

struct DigestContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;

// The context is owned, so the deleter frees it on every exit, including the throw when creation
// or initialisation fails.
DigestContext startDigest() {
  DigestContext context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 is not available");
  return context;
}

std::string finishDigest(EVP_MD_CTX* context) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(context, digest.data(), &size) != 1)
    throw std::runtime_error("SHA-256 is not available");
  // Each byte becomes two hex digits, high nibble first: 0xA7 gives "a7", so SHA-256's 32 bytes
  // give 64 characters.
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xF];
  }
  return hex;
}

}  // namespace

std::string sha256Hex(std::string_view bytes) {
  DigestContext context = startDigest();
  EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
  return finishDigest(context.get());
}

std::string sha256HexOfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw std::runtime_error("Cannot read \"" + file.string() + "\": " + std::strerror(errno));
  DigestContext context = startDigest();
  std::array<char, 1 << 16> block;
  // The last short read sets eof and fail yet still reports its gcount, so its bytes are hashed
  // before the loop ends.
  while (in) {
    in.read(block.data(), block.size());
    if (in.gcount() > 0)
      EVP_DigestUpdate(context.get(), block.data(), static_cast<size_t>(in.gcount()));
  }
  // Only bad() marks a read error; eof and fail are the normal end of the file.
  if (in.bad()) throw std::runtime_error("Cannot read \"" + file.string() + "\"");
  return finishDigest(context.get());
}

}  // namespace korvald
