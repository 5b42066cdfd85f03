/*
 * Builds the service's base URL, where port 443 adds ":443" and -1 adds nothing.
 */
#include "config/GameConnectionParameter.h"

namespace Config {

std::string GameConnectionParameter::HTTPS_URL() const {
    std::string url = "https://" + serverAddress;
    if (serverPort >= 0) url.append(":").append(std::to_string(serverPort));
    return url;
}

}  // namespace Config
