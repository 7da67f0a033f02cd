#pragma once

namespace game {

/// The weekly race points a summon earns, granted by the host screen that keeps the race
/// (the city). It lives beside the popup so the view needs nothing of the city.
class SummonRaceHost {
public:
    virtual ~SummonRaceHost() = default;
    /// False when a check word or guarded value refused the award.
    virtual bool addTrocyeu(int kind) = 0;
};

}  // namespace game
