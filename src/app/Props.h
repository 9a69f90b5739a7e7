#pragma once

namespace app {

// Connects the collection button: it shows while the storage lot, which turns up the boxes, stands open on the
// map, with its red point while a set waits to be unlocked or a piece's gems wait.
void ConnectProps();

} // namespace app
