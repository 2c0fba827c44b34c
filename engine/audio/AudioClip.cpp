/*
 * Turns raw samples or a WAVE file into a clip. LoadWav reads the whole file into memory and walks
 * its chunks with a ByteReader: the format chunk is decoded first, then the data chunk is
 * converted to floats and ends the walk. Other chunks are skipped.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace eng {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : clipName(std::move(name)), channelCount(channels), rate(frequency), data(std::move(samples)) {
  if ((channels != 1 && channels != 2) || frequency <= 0) {
    Log::Error("AudioClip::AudioClip: unsupported format, " + clipName);
    // A valid format, even for the empty clip, keeps frameCount() and length() from dividing by
    // zero.
    channelCount = 1;
    rate = 44100;
    data.clear();
  }
  // Drops a trailing partial frame: 5 stereo samples become 4. This uses channelCount, already
  // corrected above, because channels may be 0.
  data.resize(data.size() - data.size() % channelCount);
}

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

/// Little-endian reads with bounds checks over a file's bytes.
struct ByteReader {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;

  bool Has(size_t n) const { return at + n <= bytes.size(); }
  // Does no bounds check itself, so callers test Has first. The lowest byte comes first: 0x44,
  // 0xAC gives 0xAC44, which is 44100.
  uint32_t Read(int size) {
    uint32_t v = 0;
    for (int i = 0; i < size; ++i) v |= uint32_t(bytes[at + i]) << (8 * i);
    at += size;
    return v;
  }
  // Moves on four bytes whether or not the tag matches.
  bool Tag(std::string_view tag) {
    bool same = Has(4) && std::memcmp(&bytes[at], tag.data(), 4) == 0;
    at += 4;
    return same;
  }
};

struct WavFormat {
  uint16_t code = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

// The reader is taken by value, so the caller's position stays at the start of the chunk and its
// skip to the next one works.
std::optional<WavFormat> ReadFormat(ByteReader r, uint32_t size) {
  if (size < 16) return std::nullopt;
  WavFormat f;
  f.code = uint16_t(r.Read(2));
  f.channels = int(r.Read(2));
  f.rate = int(r.Read(4));
  r.Read(4);  // byte rate
  r.Read(2);  // block align
  f.bits = int(r.Read(2));
  // The extensible header names the real format in the first two bytes of its sub-format id.
  if (f.code == kFormatExtensible) {
    if (size < 40) return std::nullopt;
    // 16 bytes are read so far; skipping the extension size, valid bits and channel mask (2 + 2 +
    // 4) reaches the sub-format id at offset 24.
    r.at += 8;
    f.code = uint16_t(r.Read(2));
  }
  return f;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
  auto fail = [&](const char* what) {
    Log::Error(std::string("AudioClip::LoadWav: ") + what + ", " + path.string());
    return nullptr;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot open");
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ByteReader r{bytes};
  if (!r.Has(12) || !r.Tag("RIFF")) return fail("not a WAVE file");
  r.Read(4);
  if (!r.Tag("WAVE")) return fail("not a WAVE file");

  std::optional<WavFormat> format;
  while (r.Has(8)) {
    const bool isFormat = r.Tag("fmt ");
    // Steps back so the same four bytes can be tested against the second tag.
    r.at -= 4;
    const bool isData = r.Tag("data");
    const uint32_t size = r.Read(4);
    if (isFormat) {
      if (!r.Has(size)) return fail("truncated format chunk");
      format = ReadFormat(r, size);
      if (!format) return fail("bad format chunk");
    } else if (isData) {
      if (!format) return fail("data before format");
      const bool pcm16 = format->code == kFormatPcm && format->bits == 16;
      const bool float32 = format->code == kFormatFloat && format->bits == 32;
      if (!pcm16 && !float32) return fail("unsupported sample format");
      if ((format->channels != 1 && format->channels != 2) || format->rate <= 0) return fail("unsupported channels or rate");
      // A file cut short still plays what it has, with a warning.
      size_t available = std::min<size_t>(size, bytes.size() - r.at);
      if (available < size) Log::Warning("AudioClip::LoadWav: truncated data, " + path.string());
      const int width = format->bits / 8;
      // Integer division drops a last incomplete sample: 7 bytes of 16-bit data give 3.
      std::vector<float> samples(available / width);
      for (float& s : samples) {
        uint32_t raw = r.Read(width);
        if (pcm16) {
          // The cast restores the sign: raw 0x8000 is -32768 and gives -1, while 16384 gives 0.5.
          s = float(int16_t(raw)) / 32768.0f;
        } else {
          std::memcpy(&s, &raw, sizeof s);
        }
      }
      return std::make_shared<AudioClip>(path.stem().string(), format->channels, format->rate, std::move(samples));
    }
    r.at += size + (size & 1);  // chunks are padded to an even size
  }
  return fail("no data chunk");
}

}  // namespace eng
