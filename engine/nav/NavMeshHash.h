#pragma once
#include <cstddef>
#include <cstdint>

namespace eng {

/// 64-bit FNV-1a over what is fed to it, in order. Internal to engine/nav.
struct NavMeshHash {
  uint64_t value = 0xcbf29ce484222325ull;

  NavMeshHash& Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 0x100000001b3ull;
    return *this;
  }
  template <class T>
  NavMeshHash& Value(const T& v) {
    return Bytes(&v, sizeof v);
  }
};

}  // namespace eng
