#pragma once
// Watches the dealership's lot while game time passes: that no bay or service slot is taken by two cars at once,
// that no two cars' bodies meet inside a repair or clean room, how often they meet anywhere on the map, that no car
// stands in one state for too long, and how many objects the scene holds.

#include <map>
#include <string>
#include <vector>

namespace play {

class LotWatch {
public:
    // `stillLimit` in game seconds of map time: a car whose state has not changed for longer is reported.
    explicit LotWatch(double stillLimit) : stillLimit_(stillLimit) {}

    // Looks once, at map time `now`; faults are kept, each named once.
    void Look(double now);
    // Looks inside the rooms only, at map time `now`: cheap enough for every step, since a car driving through
    // another one does so within a second.
    void LookInRooms(double now);
    // Counts the times two cars' bodies come to meet anywhere on the map (on the road, the lane and the driveways,
    // in the queue, the bays and the rooms) at map time `now`; cheap enough for every step.
    void LookEverywhere(double now);
    const std::vector<std::string>& Faults() const { return faults_; }
    // How many times two cars' bodies have come to meet, and the first few, named.
    int Meetings() const { return meetings_; }
    const std::vector<std::string>& FirstMeetings() const { return firstMeetings_; }
    int CarsSeen() const { return int(seen_.size()); }
    // The longest any car has kept one state, in game seconds.
    double LongestStill() const { return longestStill_; }
    // The longest any car has stood on its way for the traffic round it, in game seconds.
    double LongestTrafficWait() const { return longestTrafficWait_; }
    // The cars that have driven off sold since the watch began.
    int CarsSold() const { return sold_; }

    // The objects of every scene, how many of them make up the cars on the map and their bubbles, and those cars.
    struct Objects {
        size_t all = 0, inCars = 0;
        size_t cars = 0;
    };
    static Objects CountObjects();

private:
    struct Seen {
        std::string state;
        double since = 0;
        bool reported = false;
    };
    void Fault(const std::string& fault);

    double stillLimit_;
    std::map<std::string, Seen> seen_; // by car and record
    std::map<std::string, bool> named_;
    std::vector<std::string> faults_;
    double longestStill_ = 0;
    double longestTrafficWait_ = 0;
    // The cars driving off sold at the last look, so that each is counted once.
    std::map<const void*, bool> leavingSold_;
    int sold_ = 0;
    // The pairs of cars touching at the last look, by their objects' paths.
    std::map<std::string, bool> touching_;
    int meetings_ = 0;
    std::vector<std::string> firstMeetings_;
};

} // namespace play
