#pragma once
#include "engine/core/Component.h"

/// A component with nothing to do when created or in any frame.
class UnusedTesting : public eng::Component {};
