// Names and makes the desktop folder the settings live in, where SDL_GetPrefPath would put it, but
// never at the root of the file system: an unset, empty or relative variable counts for nothing,
// and a missing HOME gives way to the account's home in the password database.
#pragma once

#include <functional>
#include <string>

namespace plat {

// What says where the user's files go.
struct HomeClues {
    std::string xdgDataHome;  // $XDG_DATA_HOME, empty when unset
    std::string home;         // $HOME, empty when unset
    std::string accountHome;  // the password database's home for this user, empty when none
};

// "<data>/Tryvaro/Tryvaro/", with <data> the absolute $XDG_DATA_HOME, else "<home>/.local/share" for
// the first of $HOME and the account's home that is an absolute folder other than "/" (`isFolder`
// tells which exist); empty when there is none.
std::string PreferenceFolder(const HomeClues& clues, const std::function<bool(const std::string&)>& isFolder);

// The folder for this user, made if need be; empty, with one log line, when there is no usable home
// or it cannot be made, and the settings last for the run only.
std::string MakeDesktopPreferenceFolder();

}  // namespace plat
