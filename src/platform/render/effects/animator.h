#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/tween/ease.h"

namespace plummet {

// Plays named clips of key frames on its object and the children below it. A clip that ends stays on its
// last frame.
class Animator : public Component {
 public:
  // From its first frame, which shows at once. A clip that the template does not have throws.
  void Play(const std::string& name);
  bool IsPlaying() const { return playing_.has_value(); }
  // What code may ask it to play.
  std::vector<std::string> ClipNames() const;

  void Describe(Record& member) override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  // A key is a time in seconds followed by x, y and z.
  using Keys = std::vector<Vec4>;

  struct Track {
    void Describe(Record& member);
    void Apply(SceneObject& root, float time) const;
    Vec3 ValueAt(const Keys& keys, float time) const;

    std::string path;  // empty for the animator's own object
    Keys position, euler, scale;
    std::optional<Vec2> active;  // from when until when
    Ease ease = Ease::InOutSine;
  };

  struct Clip {
    void Describe(Record& member);
    float Length() const;

    std::vector<Track> tracks;
    bool loop = false;
  };

  void Advance(float seconds);

  std::map<std::string, Clip> clips_;
  std::string first_;  // played on being enabled
  std::optional<std::string> playing_;
  float time_ = 0;
};

}  // namespace plummet
