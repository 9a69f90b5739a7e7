#include "framework/VukEvents.h"

// The hub is all static members; this file gives the framework library its home for them.
