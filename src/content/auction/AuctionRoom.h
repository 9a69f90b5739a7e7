#pragma once
// The sale room's hall, built round the origin of `hall`: the turntable in the middle, the rostrum, the chairs, the
// walls and the lamps. Returns the object the lot is built under.

namespace engine {
class Object;
}

namespace content::auction {

engine::Object& BuildRoom(engine::Object& hall);

} // namespace content::auction
