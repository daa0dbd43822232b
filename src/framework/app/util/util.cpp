/*
 * Answers small questions about the platform, texts, lists and optional arguments, and hides a
 * tagged object's renderer.
 */
#include "framework/app/util/util.h"

#include <algorithm>
#include <cctype>

#include "platform/core/application.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace plummet {

bool Util::IsIOS() { return Application::Get().platform == Platform::IPhone; }
bool Util::IsAndroid() { return Application::Get().platform == Platform::Android; }

bool Util::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Texts of different length are unequal. The characters are taken as unsigned because tolower is
  // undefined for negative values other than EOF.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return tolower(x) == tolower(y); });
}

bool Util::HasArrayKey(const std::vector<int>& values, int value) {
  return std::ranges::find(values, value) != values.end();
}

void Util::HideMeshRenderByTag(const std::string& tag) {
  // A tag that is not found is only logged, whether or not IsLog is set.
  if (SceneObject* tagged = World::Get().FindByTag(tag)) return tagged->Get<Renderer>().SetEnabled(false);
  Log("HideMeshRenderByTag, not found tag:" + tag);
}

bool Util::HasArg(const std::vector<std::any>& args, int index) {
  // The signed size keeps the comparison with an int index signed. On false, TryGetArgs returns
  // its default.
  if (index >= 0 && index < std::ssize(args)) return true;
  Trace("GetArgsException on getting index={} >>>{}", index,
        args.empty() ? "args is null!!! " : fmt::format("error index!!! args Length={}", args.size()));
  return false;
}

}  // namespace plummet
