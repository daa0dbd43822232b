// plummet-drive: the whole game, off screen, run by the commands of docs/driver.md.
#include <nlohmann/json.hpp>

#include <iostream>

#include "app/boot.h"
#include "app/launch.h"
#include "app/summary.h"
#include "platform/automation/driver.h"

int main(int argc, char** argv) {
  using namespace plummet;
  return Launch(Program::Driver, argc, argv, [](Engine& engine) {
    Driver driver(engine, {Boot, Summary});
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
      std::cout << driver.Answer(line) << std::endl;
    }
    driver.Quit();
  });
}
