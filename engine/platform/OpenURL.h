#pragma once
// Opens an external address (a web page, a mail address, a store page) in
// the system's own handler. Tests and headless runs can put a handler of
// their own in front, so nothing outside the program is started.
#include <functional>
#include <string>

namespace engine::Platform {

using UrlHandler = std::function<bool(const std::string&)>;

// False when the address is empty or the system refused it.
bool OpenURL(const std::string& url);
// Replaces the system handler; an empty handler restores it.
void SetUrlHandler(UrlHandler handler);

}  // namespace engine::Platform
