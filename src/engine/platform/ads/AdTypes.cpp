/*
 * Joins the fields of an error or of a served ad into one line of text, each as it stands.
 */
#include "engine/platform/ads/AdTypes.h"

namespace engine {

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Domain: " + domain + ", Message: " + message;
}

std::string ResponseInfo::ToString() const {
    return "{ \"responseId\": \"" + responseId + "\", \"adapter\": \"" + adapter + "\", \"creative\": \"" + creative +
           "\" }";
}

}  // namespace engine
