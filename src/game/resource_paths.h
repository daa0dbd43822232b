#pragma once

namespace plummet {

// Where the game's templates and the debug panel's rows are found.
struct ResourseConfig {
  static constexpr char Triangle[] = "Game/Prop/Triangle";
  static constexpr char Quadrilateral[] = "Game/Prop/Quadrilateral";
  static constexpr char Pentagon[] = "Game/Prop/Pentagon";
  static constexpr char Hexagon[] = "Game/Prop/Hexagon";
  static constexpr char Octagon[] = "Game/Prop/Octagon";
  static constexpr char Decagon[] = "Game/Prop/Decagon";
  static constexpr char Circle[] = "Game/Prop/Circle";
  static constexpr char Huaban[] = "Game/Prop/Huaban";  // the flower

  static constexpr char SenendUrl[] = "Game/Prop/Game";
  static constexpr char PaillarsUrl[] = "Game/Prop/Pillars";
  static constexpr char CameraUrl[] = "Game/Prop/Camera";
  static constexpr char PlayerUrl[] = "Game/Balls";  // a folder, in the order of the skins' ids

  static constexpr char TestBtnUrl[] = "ui://TestView/TestBtn";
  static constexpr char TestComUrl[] = "ui://TestView/TestCom";
  static constexpr char TestTComUrl[] = "ui://TestView/TestTcom";
  static constexpr char TestMcomUrl[] = "ui://TestView/TestMcom";
  static constexpr char LineUrl[] = "ui://TestView/Line";
};

}  // namespace plummet
