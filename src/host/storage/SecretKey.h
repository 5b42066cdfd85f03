#pragma once

#include <array>
#include <cstddef>

namespace host {

// The key that obscures the protected store's values (the size of a crypto_secretbox key).
class SecretKey {
  public:
    static constexpr std::size_t kBytes = 32;
    using Bytes = std::array<unsigned char, kBytes>;

    explicit SecretKey(const Bytes& bytes) : bytes_(bytes) {}
    SecretKey(const SecretKey& other) = default;
    SecretKey& operator=(const SecretKey& other) = default;
    // Wipes the key from memory.
    ~SecretKey();

    // A fresh key from the system's secure random source.
    static SecretKey Generate();

    const Bytes& GetBytes() const { return bytes_; }

  private:
    Bytes bytes_;
};

}  // namespace host
