#pragma once

// A car's step in moving between areas; stored as its number.
enum class CarStateType : int { None = 0, MoveToArea = 1, WaitToArea = 2, OnArea = 3, EndToArea = 4, End = 99 };
