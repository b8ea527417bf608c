#pragma once

#include <string>
#include <string_view>

// The web addresses the program opens or fetches. They are read-only settings in config.ini,
// section "Web"; the program never writes them.
struct WebAddresses {
    std::string helpUrl;
    std::string updateUrl;
    std::string productUrl;
    std::string siteUrl;
};

inline constexpr std::string_view kWebSection = "Web";
inline constexpr std::string_view kHelpUrlKey = "HelpUrl";
inline constexpr std::string_view kUpdateUrlKey = "UpdateUrl";
inline constexpr std::string_view kProductUrlKey = "ProductUrl";
inline constexpr std::string_view kSiteUrlKey = "SiteUrl";

// The built-in defaults, chosen when the program is configured (QUORVEL_HELP_URL and its
// siblings in CMake); a package points the help page at its installed copy.
extern const std::string_view kDefaultHelpUrl;
extern const std::string_view kDefaultUpdateUrl;
extern const std::string_view kDefaultProductUrl;
extern const std::string_view kDefaultSiteUrl;

// The four addresses from the file at configPath; each missing one is its default.
WebAddresses ReadWebAddresses(const std::string& configPath);

// The address that opens the help page of this version: helpUrl with "?ver=" and the version
// appended. A local page (a file: address or an absolute path) is opened as it is, since a file
// name cannot carry a query and the opener would look for a file named with it.
std::string HelpPageAddress(std::string_view helpUrl, std::string_view versionText);
