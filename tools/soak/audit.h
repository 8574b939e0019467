// What must hold whenever a level waits for the player's move. An audit throws at the first thing that does not.
#pragma once

namespace frelbix {

// The level is on screen, with no popup over it, and takes a move.
bool IsBoardWaiting();

// Every block is filed under its own cell and has come to rest, and the player has a move to make.
void AuditTurn();

// After this long without input, the last effect of a turn has played out.
inline constexpr double kAfterglowSeconds = 4.5;

// Also that every block shows, in its cell, and that whatever else the turn took from a pool has gone back.
void AuditStillBoard();

}  // namespace frelbix
