#pragma once

/// Direction of a click cut's normal: world up (0, 1, 0) or world forward (0, 0, 1).
enum class Angle { Up = 0, Forward = 1 };
