/*
 * Maps each visitor kind to a fixed label; a stored value outside the six named kinds falls past
 * the switch and gives "visitor".
 */
#include "floor/EmNPCType.h"

std::string_view KindName(EmNPCType type) {
    switch (type) {
    case EmNPCType::braxil:
        return "VIP";
    case EmNPCType::touzi:
        return "investor";
    case EmNPCType::tousu:
        return "complainer";
    case EmNPCType::rank:
        return "rival";
    case EmNPCType::stock:
        return "tipster";
    case EmNPCType::zhibo:
        return "live-stream host";
    }
    return "visitor";
}
