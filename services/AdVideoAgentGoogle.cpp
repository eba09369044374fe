/*
 * Fails each request to show a video through the base class.
 */
#include "services/AdVideoAgentGoogle.h"

#include <utility>

void AdVideoAgentGoogle::ViewVideo(Callback successCallback, Callback failCallback, std::string id) {
    FailAtOnce(std::move(successCallback), std::move(failCallback), std::move(id));
}
