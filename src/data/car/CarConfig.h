#pragma once
// One car model, a row of the car sheet. A few flags of the model live in the save store.

#include <string>

class CarConfig {
public:
    std::string Id;
    // The model's star 1..7 (7 legendary).
    int CarStar = 1;
    // FuelCar or ElectricCar.
    static constexpr int FuelCar = 0, ElectricCar = 1;
    int CarType = FuelCar;
    float carEarnings = 0;
    float Price = 0;
    // A sheet percentage / 100.
    float Profit = 0;
    float GemReward = 0;
    float DrawingMisReward = 0;
    float DrawingMaxReward = 0;
    float DrawingExtraReward = 0;
    // 99 or more takes the model out of the game.
    int UnlockChapter = 0;
    int UnlockGem = 0;
    int UnlockLv = 0;
    float MarketRise = 0;
    float MarketFall = 0;
    float CollectionTime = 0;
    float RepairTime = 0;
    float CleanTime = 0;
    float SellTime = 0;
    float LicenseTime = 0;
    int BuyCarExpend = 0;
    std::string MetalTex;
    std::string DefaultWheel;
    std::string DefaultEngine;
    std::string DefaultColor;
    bool CanRearGlass = false;
    float ExpReward = 0;
    float BuyExpReward = 0;
    float AdditionalExpReward = 0;
    int UnlockDrawingGem = 0;
    int IllustratedUnlockLv = 0;

    std::string CarName() const;
    std::string CarDes() const;
    std::string CarIcon() const { return "_Car/_Image/ico_" + Id; }
    std::string CarModel() const { return "_Car/Car_" + Id; }
    bool CanUse() const { return UnlockChapter < OutOfGameChapter; }
    // The model's earnings with what its handbook levels have added.
    float CarEarnings() const;
    std::string LockType() const;

    // 1 dresses the model's cars in the skin of ace index 0.
    int SkinSwitch() const;
    void SetSkinSwitch(int value) const;
    // True until the model's handbook entry has been opened.
    bool FirstIllustrated() const;
    void SetFirstIllustrated(int value) const;
    // True while the model is marked new.
    bool IsNewSection() const;
    void SetIsNewSection(int value) const;

private:
    static constexpr int OutOfGameChapter = 99;
};
