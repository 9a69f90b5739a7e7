#pragma once

// What a car actor is doing. Kept in memory only: the car record has its own placement state. The numbers are
// compared and are not consecutive.
enum class CarAcState : int {
    None = -1,
    // The buy scene's road.
    ManualStart = 0,
    ManualMove = 1,
    ManualCheck = 2,
    ManualFail = 3,
    ManualRvCheck = 4,
    ManualShow = 5,
    IdentifyWait = 30,
    IdentifyIn = 31,
    IdentifyRvWait = 32,
    // The map's road.
    PipelineStart = 100,
    PipelineMove = 101,
    PipelineBywork = 102,
    PipelineRvStart = 103,
    PipelineRvMove = 104,
    CheckInQue = 105,
    NpcCarStart = 120,
    // Through the dealership's areas.
    StartMoveToParking = 200,
    MoveToParking = 201,
    WaitToArea = 202,
    StartEnterToArea = 203,
    EnterToArea = 204,
    OnArea = 205,
    EndToArea = 206,
    LeaveToArea = 207,
    LeaveToMove = 208,
    Leave = 500,
};
