#pragma once

#include <string>

#include "core/Cell.h"
#include "core/TextBuffer.h"
#include "engine/Sprite.h"

namespace game {

/// One ranking entry, shared by the rankings and the weekly race; each uses the numbered
/// cells for its own values.
class RankObjectOpen : public engine::Sprite {
public:
    static RankObjectOpen* create();
    bool init() override;
    /// Shows the frame with its lower-left corner at (x, y).
    void setPro(const std::string& frameName, float x, float y);

    std::string getDescription() const override { return "RankObjectOpen"; }

    IntCell id;
    TextBuffer<60> name;  ///< cut at 59 bytes on a character boundary
    IntCell firstNumber;   ///< rankings: battle power "rs"
    IntCell secondNumber;  ///< rankings: level "lv"
    IntCell thirdNumber;   ///< rankings: formation "mp"
    IntCell fourthNumber;  ///< rankings: "tp", kept and cached
    IntCell fifthNumber;   ///< rankings: "vl1", kept and cached
    FlagCell flag;
    std::string teamText;    ///< "sk"
    std::string secondText;  ///< "it", kept and cached
    IntCell rank;            ///< "ra"

    RankObjectOpen() = default;
};

}  // namespace game
