#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/scope.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct _FcConfig;

namespace plummet {

using Face = FT_FaceRec_*;

// The system's bold faces that text is set in: the default family, then the fallbacks, then whichever face
// has the letter. Each is opened when first needed and stays open, always at one size.
class Fonts {
 public:
  // Faces give their outlines and advances in this many units to the em.
  static constexpr float kUnitsPerEm = 1024 * 64;

  static Fonts& Get() { return Single<Fonts>(); }

  Fonts() = default;
  Fonts(const Fonts&) = delete;
  ~Fonts();

  const std::string& Family() const { return family_; }
  void SetFamily(const std::string& family);

  // Throws FatalError when the system has no font at all.
  Face FaceFor(char32_t letter);

 private:
  Face FindFace(char32_t letter);
  Face OfFamily(const std::string& family);
  Face Match(const std::string& family, char32_t letter);

  std::string family_ = "Quicksand";
  FT_LibraryRec_* library_ = nullptr;
  _FcConfig* config_ = nullptr;
  std::map<std::pair<std::string, int>, Face> byFile_;
  std::map<std::string, Face> byFamily_;
  std::map<char32_t, Face> byLetter_;
};

}  // namespace plummet
