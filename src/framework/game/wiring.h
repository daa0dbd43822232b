#pragma once

namespace plummet {

// Lets scene templates name the frameworks' components.
void WireGameFramework();

}  // namespace plummet
