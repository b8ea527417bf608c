#include "services/WebAddresses.h"

#include "services/ProfileFile.h"

#include <algorithm>
#include <cctype>

const std::string_view kDefaultHelpUrl = QUORVEL_DEFAULT_HELP_URL;
const std::string_view kDefaultUpdateUrl = QUORVEL_DEFAULT_UPDATE_URL;
const std::string_view kDefaultProductUrl = QUORVEL_DEFAULT_PRODUCT_URL;
const std::string_view kDefaultSiteUrl = QUORVEL_DEFAULT_SITE_URL;

namespace {

bool IsLocalPage(std::string_view address) {
    if (address.starts_with('/')) {
        return true;
    }
    constexpr std::string_view kFileScheme = "file:";
    return address.size() >= kFileScheme.size() &&
           std::equal(kFileScheme.begin(), kFileScheme.end(), address.begin(),
                      [](char scheme, char given) {
                          return scheme == std::tolower(static_cast<unsigned char>(given));
                      });
}

} // namespace

WebAddresses ReadWebAddresses(const std::string& configPath) {
    const auto read = [&configPath](std::string_view key, std::string_view fallback) {
        return GetPrivateProfileString(kWebSection, key, fallback, configPath);
    };
    return WebAddresses{read(kHelpUrlKey, kDefaultHelpUrl), read(kUpdateUrlKey, kDefaultUpdateUrl),
                        read(kProductUrlKey, kDefaultProductUrl),
                        read(kSiteUrlKey, kDefaultSiteUrl)};
}

std::string HelpPageAddress(std::string_view helpUrl, std::string_view versionText) {
    std::string address(helpUrl);
    if (!IsLocalPage(helpUrl)) {
        address.append("?ver=").append(versionText);
    }
    return address;
}
