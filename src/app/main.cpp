/*
 * Boots the game inside the new engine, then runs its window loop.
 */
#include "app/boot.h"
#include "app/launch.h"
#include "platform/engine/window_loop.h"

int main(int argc, char** argv) {
  using namespace plummet;
  return Launch(Program::Window, argc, argv, [](Engine& engine) {
    Boot();
    RunInWindow(engine);
  });
}
