#include "services/WebAddresses.h"

#include "services/ProfileFile.h"

WebAddresses ReadWebAddresses(const std::string& configPath) {
    const auto read = [&configPath](std::string_view key, std::string_view fallback) {
        return GetPrivateProfileString(kWebSection, key, fallback, configPath);
    };
    return WebAddresses{read(kHelpUrlKey, kDefaultHelpUrl), read(kUpdateUrlKey, kDefaultUpdateUrl),
                        read(kProductUrlKey, kDefaultProductUrl),
                        read(kSiteUrlKey, kDefaultSiteUrl)};
}
