#pragma once
// The tools the workers carry, one for each kind of job, and the clipboard of the licence clerks. A tool hangs
// under its worker, hidden until the worker takes it from the rack; its grip then follows the worker's hand.

#include <string>

namespace engine {
class Object;
}

namespace content::people {

// Adds a tool named `name` (a job kind, or "GlassWork", "WheelWork", "SeatWork", "License") under the worker.
void AddTool(engine::Object& worker, const std::string& name, const std::string& bodyName);

} // namespace content::people
