#pragma once

namespace game {

class HeroObject;

/// The two conversions that close a recomputation: the resistance soft cap and the
/// element-effect conversion.
class ElementSteps {
public:
    static constexpr int kResistanceCap = 75;
    static constexpr int kResistanceHeadroom = 10;

    /// `updateKhang`: resistance k := R below the cap; above it each further percent
    /// costs more, up to cap + 10.
    static void updateKhang(HeroObject& hero, int resistance, int element);
    /// `updateNguhanh`: effect chance k := (70 - X) / 4, at least 5; effect duration k :=
    /// base of k - Y - effect-duration cut, at least 15.
    static void updateNguhanh(HeroObject& hero, int chance, int duration, int element);
    /// The capped resistance for a raw value and a cap.
    static int softCap(int resistance, int cap);
};

}  // namespace game
