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

inline constexpr std::string_view kDefaultHelpUrl = "http://quorvel.example/help.html";
inline constexpr std::string_view kDefaultUpdateUrl = "http://quorvel.example/version.txt";
inline constexpr std::string_view kDefaultProductUrl = "http://quorvel.example/index.html";
inline constexpr std::string_view kDefaultSiteUrl = "http://quorvel.example/";

// The four addresses from the file at configPath; each missing one is its default.
WebAddresses ReadWebAddresses(const std::string& configPath);
