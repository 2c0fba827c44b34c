#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Texture.h"

namespace scenes::art {

/// The texture kept under key: from memory when this process made or read it before, else from
/// the texture folder when an earlier run kept it there (with the same generators), else made by
/// make and kept in both. Generated textures are pure functions of their key, so a texture is never
/// made twice; never change one that comes back from here. A damaged file is made again.
eng::TexturePtr CachedTexture(const std::string& key, const std::function<eng::TexturePtr()>& make);

/// Where textures are kept between runs (the app sets the data folder's "art"); empty, the default,
/// keeps them in memory only. A folder that is a link is neither read nor written through.
void KeepTexturesIn(std::filesystem::path folder);
/// The file a texture of that key is kept in; empty without a texture folder.
std::filesystem::path TextureFile(const std::string& key);
/// Forgets the textures in memory (files stay): for tests that start again from the disk.
void ForgetTexturesInMemory();

}  // namespace scenes::art
