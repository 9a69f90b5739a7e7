#pragma once
// The game's own information pages: the privacy policy, the terms of service, the list of what the game keeps
// about the player and the list of outside services. They are short local pages among the resources, opened in
// the system's browser.

#include <functional>
#include <string>
#include <string_view>

class LegalPages {
public:
    enum class Page { Privacy, Terms, DataList, Services };

    // A file address of the page, or empty when the resources lack it.
    static std::string Address(Page page);
    // Where the page lies on this computer, for a player to open by hand; empty when the resources lack it.
    static std::string Location(Page page);
    // Opens the page; false when it is missing or no browser could be started at once. When no browser takes it,
    // at once or a moment later, a toast says so and where the page lies.
    static bool Open(Page page);

    // What opens an address: the platform's page opener, which tells `failed` when the browser turned out not to
    // start after all.
    static std::function<bool(std::string_view url, std::function<void()> failed)> Opener;
};
