#include "resources/MenuTemplates.h"

#include "resources/TemplateText.h"

namespace {

// The main window's menu bar: one drop-down with the about box, the update check and the help
// page.
constexpr std::array kMainMenu{
    MenuTemplateItem{MF_POPUP | MF_END, 0, TEMPLATE_TEXT("MainMenu", "Help(&H)")},
    MenuTemplateItem{MF_STRING, ID_APP_ABOUT, TEMPLATE_TEXT("MainMenu", "About")},
    MenuTemplateItem{MF_STRING, ID_CHECKUPDATE, TEMPLATE_TEXT("MainMenu", "Update")},
    MenuTemplateItem{MF_STRING | MF_END, ID_HELP, TEMPLATE_TEXT("MainMenu", "Help")},
};

} // namespace

std::span<const MenuTemplateItem> FindMenuTemplate(std::uint32_t nID) {
    if (nID == IDR_MAIN_MENU) {
        return kMainMenu;
    }
    return {};
}
