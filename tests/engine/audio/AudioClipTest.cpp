/*
 * Checks loading of WAVE files and the synthesised clips. The files are put together byte by byte
 * here and written to a temporary directory, so each test controls every header field. Synthesised
 * clips are judged by their length, peak level and silent stretches, not by exact samples.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSynth.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldTest.h"

namespace {

// Appends the low bytes of value, least significant first, as WAVE files store numbers: 0x1234 in
// 2 bytes becomes 34 12. At most 4 bytes may be asked for, since a larger shift would exceed the
// 32-bit type.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

/// A RIFF WAVE file with one format chunk, an odd-sized unknown chunk (padding) and the data.
std::string Wav(uint16_t format, int channels, int rate, int bits, const std::string& data) {
  std::string fmt;
  Put(fmt, format, 2);
  Put(fmt, channels, 2);
  Put(fmt, rate, 4);
  // Bytes per second, then bytes per frame: 16-bit stereo at 22050 Hz gives 88200 and 4.
  Put(fmt, rate * channels * bits / 8, 4);
  Put(fmt, channels * bits / 8, 2);
  Put(fmt, bits, 2);
  std::string body = "WAVEfmt ";
  Put(body, uint32_t(fmt.size()), 4);
  body += fmt + "LIST";
  // The size says 3 although 4 bytes follow, because the padding byte is not counted. A reader
  // that skips only 3 bytes would miss the data chunk.
  Put(body, 3, 4);
  body += std::string("abc") + '\0' + "data";
  Put(body, uint32_t(data.size()), 4);
  body += data;
  std::string file = "RIFF";
  // The RIFF size leaves out the first 8 bytes, which are the tag and the size itself.
  Put(file, uint32_t(body.size()), 4);
  return file + body;
}

class AudioClipTest : public test::LoggedTest {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    auto path = dir.path() / name;
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  test::TempDir dir;
};

TEST_F(AudioClipTest, WavRoundTrip) {
  // Each value is a whole number of 1/32768 steps, so 16 bits hold it exactly; the fourth becomes
  // 32767 and -1 becomes -32768, the two limits.
  const std::vector<float> values = {0, 0.5f, -0.5f, 1 - 1.0f / 32768, -1, 0.25f};
  std::string pcm, floats;
  for (float v : values) {
    Put(pcm, uint16_t(int16_t(std::lround(v * 32768.0f))), 2);
    uint32_t raw;
    // Copies the bit pattern of the float; a cast would convert its value instead.
    std::memcpy(&raw, &v, 4);
    Put(floats, raw, 4);
  }
  struct Case {
    const char* name;
    std::string bytes;
    int channels;
    int rate;
  };
  // Six values make 3 stereo frames in the first case and 6 mono frames in the second.
  for (const Case& c : {Case{"pcm16.wav", Wav(1, 2, 22050, 16, pcm), 2, 22050},
                        Case{"float.wav", Wav(3, 1, 48000, 32, floats), 1, 48000}}) {
    auto clip = eng::AudioClip::LoadWav(Write(c.name, c.bytes));
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_EQ(clip->channels(), c.channels) << c.name;
    EXPECT_EQ(clip->frequency(), c.rate) << c.name;
    EXPECT_EQ(clip->frameCount(), int(values.size()) / c.channels) << c.name;
    EXPECT_FLOAT_EQ(clip->length(), float(values.size() / c.channels) / c.rate) << c.name;
    for (size_t i = 0; i < values.size(); ++i) EXPECT_FLOAT_EQ(clip->samples()[i], values[i]) << c.name << " " << i;
  }
}

TEST_F(AudioClipTest, BadFilesAreLoggedAndGiveNull) {
  std::string pcm(8, '\0');
  struct Case {
    const char* name;
    std::string bytes;
    const char* what;
  };
  for (const Case& c : {Case{"noise.wav", "this is not audio at all", "not a WAVE file"},
                        Case{"short.wav", "RIFF", "not a WAVE file"},
                        Case{"eight.wav", Wav(1, 1, 8000, 8, pcm), "unsupported sample format"},
                        Case{"surround.wav", Wav(1, 6, 8000, 16, pcm), "unsupported channels or rate"},
                        Case{"empty.wav", Wav(1, 1, 8000, 16, "").substr(0, 36), "no data chunk"}}) {
    auto path = Write(c.name, c.bytes);
    const std::string text = std::string("AudioClip::LoadWav: ") + c.what + ", " + path.string();
    // The error is announced before the load that causes it.
    test::TestLog::ExpectError(text);
    EXPECT_EQ(eng::AudioClip::LoadWav(path), nullptr) << c.name;
    EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Error, text)) << c.name;
  }
  const auto missing = dir.path() / "missing.wav";
  test::TestLog::ExpectError("AudioClip::LoadWav: cannot open, " + missing.string());
  EXPECT_EQ(eng::AudioClip::LoadWav(missing), nullptr);
}

float Peak(const eng::AudioClip& clip) {
  float peak = 0;
  for (float v : clip.samples()) peak = std::max(peak, std::abs(v));
  return peak;
}

TEST_F(AudioClipTest, SynthesisedClipsHaveTheirLengthLevelAndSilentEnds) {
  auto click = eng::AudioSynth::Tone({.wave = eng::Waveform::Square, .frequency = 2000, .duration = 0.05f,
                                      .amplitude = 0.4f, .envelope = {0.001f, 0.01f, 0.5f, 0.01f}});
  // 0.05 s at 44100 samples a second.
  EXPECT_EQ(click->frameCount(), 2205);
  EXPECT_NEAR(Peak(*click), 0.4f, 1e-3f);
  EXPECT_NEAR(click->samples().back(), 0.0f, 1e-3f);

  auto step = eng::AudioSynth::Noise({.duration = 0.1f, .amplitude = 0.6f, .smoothing = 0.8f, .seed = 7});
  auto same = eng::AudioSynth::Noise({.duration = 0.1f, .amplitude = 0.6f, .smoothing = 0.8f, .seed = 7});
  auto other = eng::AudioSynth::Noise({.duration = 0.1f, .amplitude = 0.6f, .smoothing = 0.8f, .seed = 8});
  // The same seed must repeat the noise sample for sample, and another seed must change it.
  EXPECT_EQ(step->samples(), same->samples());
  EXPECT_NE(step->samples(), other->samples());
  EXPECT_GT(Peak(*step), 0.05f);
  EXPECT_LE(Peak(*step), 0.6f);

  // 120 bpm: a beat is 0.5 s. Bass over four beats, melody over three with a rest in the middle.
  eng::MelodyVoice bass{.wave = eng::Waveform::Triangle, .amplitude = 0.2f, .notes = {{36, 2}, {43, 2}}};
  eng::MelodyVoice lead{.amplitude = 0.2f, .notes = {{72, 1}, {eng::Note::kRest, 1}, {76, 1}}};
  auto loop = eng::AudioSynth::Melody({.bpm = 120, .voices = {lead}});
  EXPECT_FLOAT_EQ(loop->length(), 1.5f);
  float restPeak = 0;
  // The rest is the second beat, samples 22050 to 44100; 10 samples at either side are left out.
  for (int i = 22050 + 10; i < 44100 - 10; ++i) restPeak = std::max(restPeak, std::abs(loop->samples()[i]));
  EXPECT_EQ(restPeak, 0.0f);
  auto song = eng::AudioSynth::Melody({.bpm = 120, .voices = {lead, bass}});
  // The longest voice sets the length: the bass lasts 4 beats, or 2 s, against 1.5 s for the lead.
  EXPECT_FLOAT_EQ(song->length(), 2.0f);
  EXPECT_NEAR(song->samples().front(), 0.0f, 1e-3f);
  EXPECT_NEAR(song->samples().back(), 0.0f, 1e-3f);
  EXPECT_NEAR(eng::AudioSynth::PitchToFrequency(69), 440.0f, 1e-3f);
  // Twelve pitch steps up double the frequency.
  EXPECT_NEAR(eng::AudioSynth::PitchToFrequency(81), 880.0f, 1e-2f);
}

}  // namespace
