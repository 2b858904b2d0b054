#pragma once

// The three mouse codes that the menu's objects are given.
namespace MouseCodes {
constexpr int Press = -1;
constexpr int Move = 0;
constexpr int Release = 1;
} // namespace MouseCodes
