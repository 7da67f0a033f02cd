/*
 * Copies the account fields and file texts out of a reply by member name; files[i] always belongs
 * to kMembers[i], which keeps both in upload order.
 */
#include "online/CloudCopy.h"

#include "online/ReceiveObject.h"

namespace game {

CloudCopy CloudCopy::fromReply(const ReceiveObject& reply) {
    CloudCopy copy;
    copy.types = reply.firstInt("types");
    copy.svid = reply.firstInt("svid");
    copy.accid = reply.firstInt("accid");
    copy.user = reply.firstString("user");
    copy.pass = reply.firstString("pass");
    for (std::size_t i = 0; i < CloudFiles::kCount; ++i)
        copy.files[i] = reply.firstString(std::string(CloudFiles::kMembers[i]).c_str());
    return copy;
}

}  // namespace game
