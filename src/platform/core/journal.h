#pragma once

#include <string>
#include <vector>

namespace plummet {

// What the game did to the world outside: native calls, sounds, vibrations and errors. It is kept only
// while a driver or a test listens. Any thread may write.
class Journal {
 public:
  struct Entry {
    enum class Kind { Native, Sound, Vibrate, Error };
    Kind kind;
    std::string text;  // the method, the sound's name or the error
    std::string args;  // a native call's arguments as a JSON array
    int ms = 0;        // a vibration's length
  };

  static void Keep(bool on);
  static bool IsKept();
  static void Add(Entry entry);
  // Everything since the last call.
  static std::vector<Entry> Take();
};

}  // namespace plummet
