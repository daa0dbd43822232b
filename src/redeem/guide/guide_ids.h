#pragma once

namespace plummet {

// The steps of the newcomer's guide, each with what it points at.
struct XRedeemGuideId {
  static constexpr int gid1001 = 1001;  // the HUD's redeem button

  // Page versions 1 and 2.
  static constexpr int gid2001 = 2001;  // the page's games
  static constexpr int gid2002 = 2002;  // its first item
  static constexpr int gid2003 = 2003;  // its second item; no step leads here
  static constexpr int gid2004 = 2004;  // its back button
  static constexpr int gid2005 = 2005;  // the HUD's wheel button
  static constexpr int gid2006 = 2006;  // the wheel's back button
  static constexpr int gid2007 = 2007;  // the whole screen

  // Page version 3.
  static constexpr int gidV3_3002 = 3002;  // the page's daily box
  static constexpr int gidV3_3003 = 3003;  // the daily gift's claim button
  static constexpr int gidV3_3004 = 3004;  // the page's first item
  static constexpr int gidV3_3005 = 3005;  // its back button
  static constexpr int gidV3_3006 = 3006;  // the HUD's wheel button
  static constexpr int gidV3_3007 = 3007;  // the wheel's back button
  static constexpr int gidV3_3008 = 3008;  // the whole screen

  // The wheel's steps drop out while it is closed.
  static int GetNextGuideId(int id);
};

}  // namespace plummet
