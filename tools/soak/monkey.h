// A player who presses anything at any moment, in any scene, without waiting for the game to be ready for it.
#pragma once

#include <string>

#include "board/data_pos.h"
#include "drive/driver.h"
#include "soak/dice.h"

namespace frelbix {

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver(driver), dice(seed) {}

    // Does one thing, and leaves the pointer and the keys up.
    void Act();

    // Says what it is about to do.
    Signal<const std::string&> acting;

private:
    // Chance alone would never get through a level, so these two know the rules.
    void MakeMove();
    void UseTool();

    void SwapAnywhere();
    void TapCell();
    void PressWidget();
    void Mash();
    void PressKey();
    void TypeText();
    void Scribble();
    void TurnWheel();
    void LoseFocus();

    void Swap(DataPos from, DataPos to);
    DataPos AnyCell();
    Vec2 AnyWidget();
    Vec2 AnyPoint();
    Driver::Keys AnyModifiers();

    Driver& driver;
    Dice dice;
};

}  // namespace frelbix
