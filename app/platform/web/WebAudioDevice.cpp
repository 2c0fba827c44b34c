#include "app/platform/web/WebAudioDevice.h"

#include <emscripten.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace {

app::WebAudioDevice* current = nullptr;

// The context and its processor live in Module.fsAudio; page.js resumes the context at the first
// gesture unless the game holds it.
EM_JS(int, fs_audio_open, (int frames), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  const ctx = new Context({latencyHint : 'interactive'});
  const node = ctx.createScriptProcessor(frames, 0, 2);
  const buffer = _malloc(frames * 8);
  node.onaudioprocess = (event) => {
    const left = event.outputBuffer.getChannelData(0);
    const right = event.outputBuffer.getChannelData(1);
    const n = left.length;
    _fs_web_audio_mix(buffer, n);
    const mixed = HEAPF32.subarray(buffer >> 2, (buffer >> 2) + 2 * n);
    for (let i = 0; i < n; ++i) {
      left[i] = mixed[2 * i];
      right[i] = mixed[2 * i + 1];
    }
  };
  node.connect(ctx.destination);
  Module.fsAudio = {ctx : ctx, node : node, buffer : buffer, held : false};
  return ctx.sampleRate;
});

EM_JS(void, fs_audio_close, (), {
  const audio = Module.fsAudio;
  if (!audio) return;
  audio.node.disconnect();
  audio.ctx.close();
  _free(audio.buffer);
  Module.fsAudio = null;
});

EM_JS(void, fs_audio_hold, (int held), {
  const audio = Module.fsAudio;
  if (!audio) return;
  audio.held = !!held;
  if (held) {
    audio.ctx.suspend();
  } else {
    audio.ctx.resume();
  }
});

EM_JS(int, fs_audio_running, (), { return Module.fsAudio && Module.fsAudio.ctx.state == 'running' ? 1 : 0; });

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void fs_web_audio_mix(float* out, int frames) {
  if (current) current->Mix(out, frames);
}

namespace app {

namespace {
// 2048 frames: about 43 ms at 48 kHz, so that a frame that takes long does not starve the output.
constexpr int kFrames = 2048;
}  // namespace

WebAudioDevice::~WebAudioDevice() { Stop(); }

bool WebAudioDevice::Start(eng::AudioMixer& m) {
  const int rate = fs_audio_open(kFrames);
  if (rate <= 0) {
    eng::Log::Warning("WebAudioDevice::Start: no Web Audio in this browser");
    return false;
  }
  mixer = &m;
  current = this;
  unheard.Start(m);
  m.SetOutputRate(rate);
  eng::Log::Info("Audio output: " + std::to_string(rate) + " Hz (Web Audio)");
  return true;
}

void WebAudioDevice::Stop() {
  if (!mixer) return;
  fs_audio_close();
  unheard.Stop();
  mixer = nullptr;
  current = nullptr;
}

void WebAudioDevice::SetPaused(bool p) {
  paused = p;
  if (mixer) fs_audio_hold(p ? 1 : 0);
}

void WebAudioDevice::Pump(double realSeconds) {
  // Not started yet (no gesture): nobody hears the voices, they only advance.
  if (mixer && !paused && !fs_audio_running()) unheard.Pump(realSeconds);
}

void WebAudioDevice::Mix(float* out, int frames) {
  if (mixer) mixer->Mix(out, frames);
}

}  // namespace app
