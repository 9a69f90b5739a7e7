#pragma once

// The kind of a person on the map; stored and compared by number.
enum class RoleType : int {
    Employee = 0,
    ObstructWorker = 1, // the check area's worker
    CollectionWorker = 2,
    RepairWorker = 3,
    CleanWorker = 4,
    SellWorker = 5,
    LicenseWorker = 6,  // at the desk
    LicenseWorker2 = 7, // walks round the car
    FreeWalker = 10,
    Customer = 20,
    Temp = 21,
    ShowCustomer = 22,
    SpecialWroker = 30,
    SpecialWroker2 = 31,
};

enum class RoleState : int {
    None = -1,
    Free = 0,
    InView = 1,
    StartFreeWalk = 10,
    InFreeWalk = 11,
    EndFreeWalk = 12,
    StartWork = 20,
    Working = 21,
    FinishWork = 22,
    RandomPoint = 25,
    Rest = 26,
    WaitBuyCar = 30,
    OnBuyCar = 31,
    LicenseDown = 32,
    OnLicense = 33,
    LicenseUp = 34,
    StartMoveToCar = 35,
    MoveToCar = 36,
    WaitCarSell = 37,
    CreateAtSet = 90,
    CreateAtStart = 100,
    CreateAtScene = 101,
    FindPoint = 110,
    MoveToPoint = 120,
    Leave_Start = 200,
    Leave_InMove = 201,
};

// The sub-steps of a worker's job with tools.
enum class WorkState : int {
    None = 0,
    StartMoveToTool = 1,
    MoveToTool = 2,
    StartMoveToPos = 3,
    MoveToPos = 4,
    StartMoveToGoods = 5,
    MoveToGoods = 6,
    StartMoveToWorkPos = 7,
    MoveToWorkPos = 8,
    PlayStartAnim = 10,
    PlayLoopAnim = 11,
    PlayEndAnim = 12,
    PlayWorkAnim = 13,
    PlayWorkOutAnim = 14,
    PlayWorkInAnim = 15,
    WaitPlayAnim = 20,
    PlayAnimFinish = 30,
};
