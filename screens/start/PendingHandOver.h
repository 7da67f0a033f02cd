#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Cell.h"
#include "core/TextBuffer.h"

namespace game {

/// The account hand-over the server offered (reply 10066 with types 1): the account
/// that is in use on another device, with a check word over its id. It is offered and
/// sent only while the word matches; it lasts one visit of character select.
class PendingHandOver {
public:
    /// The check word that belongs to `accid` (32-bit wrapping).
    static std::uint32_t checkWord(std::int32_t accid);

    void set(std::int32_t accid, std::string_view user, std::string_view pass);
    void clear();
    /// An account id above 0 whose check word matches.
    bool isValid() const;
    /// An account id above 0, valid or not; the settings popup offers its button for it.
    bool exists() const { return accid_.get() > 0; }

    std::int32_t getAccid() const { return accid_.get(); }
    std::string getUser() const { return user_.str(); }
    std::string getPass() const { return pass_.str(); }

private:
    IntCell accid_;
    UIntCell check_;
    TextBuffer<60> user_;
    TextBuffer<20> pass_;
};

}  // namespace game
