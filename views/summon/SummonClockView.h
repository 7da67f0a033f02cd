#pragma once

namespace game {

/// What the city's one-second clock drives in the summon popup (tag 2098): its
/// free-summon countdown. It lives beside the popup so the view needs nothing of the city.
class SummonClockView {
public:
    virtual ~SummonClockView() = default;
    virtual void updateTime() = 0;
};

}  // namespace game
