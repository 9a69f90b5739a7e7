/*
 * Turns a page value into a bundled file, its absolute path, an escaped file address and finally
 * an Opener call. Open returns false when the file is missing or Opener refuses at once; Opener
 * also receives the noBrowser callback, through which it can report a failure after returning
 * true. A browser failure shows a toast, a missing file only leaves a warning in the log.
 */
#include "services/settings/LegalPages.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"

namespace {

// Where the toast that no browser opened a page starts, as the game's other toasts do.
constexpr float NoBrowserTipHeight = 550;

const char* FileOf(LegalPages::Page page)
{
    switch (page) {
    case LegalPages::Page::Privacy: return "Legal/privacy.html";
    case LegalPages::Page::Terms: return "Legal/terms.html";
    case LegalPages::Page::DataList: return "Legal/data-kept.html";
    case LegalPages::Page::Services: return "Legal/outside-services.html";
    }
    return "";
}

// A path as the path part of a file address: everything but unreserved characters and slashes escaped.
std::string Escaped(const std::string& path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps bytes above 127 positive, so c >> 4 stays within Hex. A space, 0x20,
    // becomes %20, and the two UTF-8 bytes of é become %C3%A9.
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

} // namespace

std::function<bool(std::string_view, std::function<void()>)> LegalPages::Opener = engine::Application::OpenPage;

std::string LegalPages::Location(Page page)
{
    const auto file = engine::Resources::FindFile(FileOf(page));
    return file ? std::filesystem::absolute(*file).lexically_normal().string() : std::string();
}

// An absolute path such as /opt/game brings its own leading slash, which makes three after the
// colon. An empty result means the file was not found.
std::string LegalPages::Address(Page page)
{
    const std::string location = Location(page);
    return location.empty() ? std::string() : "file://" + Escaped(location);
}

bool LegalPages::Open(Page page)
{
    const std::string address = Address(page);
    if (address.empty()) {
        engine::log::Warn("LegalPages: {} is missing", FileOf(page));
        return false;
    }
    // Captures the location by value, so Opener may keep the callback after Open has returned.
    const auto noBrowser = [location = Location(page)] {
        engine::log::Warn("LegalPages: no browser opened {}", location);
        VukFramework::VukTipMessage::Show(
            engine::Format(VukFramework::GameLocalization::Get("txt_setting_no_browser"), location), {},
            NoBrowserTipHeight);
    };
    if (Opener && Opener(address, noBrowser))
        return true;
    noBrowser();
    return false;
}
