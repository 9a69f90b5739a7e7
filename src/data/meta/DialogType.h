/*
 * Numbers the kinds of dialog line; each value is written out, so adding a kind in a gap leaves
 * the stored numbers of the others unchanged.
 */
#pragma once
// What a dialog line does; stored as its number.

enum class DialogType : int {
    CreateCar = 10,
    ShowText = 20,
    ShowCarTexture = 30,
    ShowCarModel = 31,
    ShowSpeTexture = 32,
    ShowSelection = 40,
    RefitResult = 41,
    CheckList = 51,
    RefitList = 52,
    CostCurrency = 60,
    EndReceive = 70,
    EndRefuse = 80,
    RedPack = 81,
    WrongPop = 91,
    RightPop = 92,
    AddScore = 100,
    SubScore = 101,
    CheckScore = 102,
    WrongAnswer = 110,
    RightAnswer = 111,
    RandomTxt = 1000,
};
