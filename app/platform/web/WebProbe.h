#pragma once

namespace app {

class WebCanvas;

/// The page's view into the running game for browser tests, as JSON from Module._fs_web_probe
/// (called through the DevTools protocol): "widget NAME" gives the widget's rectangle on the page
/// in CSS pixels (origin top left, where a touch lands), "object NAME" an object's position and
/// angles, "clock" the game's time and frame count and whether it is held. It reads, never changes.
/// The canvas is borrowed until the page goes.
void SetProbeCanvas(const WebCanvas* canvas);

}  // namespace app
