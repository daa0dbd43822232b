/*
 * Starts plummet-drive through a shell with a pipe each way, then trades one line of JSON for one
 * line of answer until the destructor closes its input.
 */
#include "play/driven_program.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace plummet {

DrivenProgram::DrivenProgram(const std::filesystem::path& folder, const std::string& arguments) {
  std::array<int, 2> in{}, out{};
  if (pipe(in.data()) != 0 || pipe(out.data()) != 0) throw std::runtime_error("no pipes for plummet-drive");
  // With exec the program takes the shell's place, so pid_ is the program itself and waitpid waits
  // for the right process.
  const std::string line = "cd '" + folder.string() + "' && exec " PLUMMET_DRIVE " " + arguments + " 2>log";
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    // A copy of in[1] left open here would keep the program from ever seeing the end of its input.
    for (const int end : {in[0], in[1], out[0], out[1]}) close(end);
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    _exit(127);
  }
  close(in[0]);
  // While the parent held this end, reading from a program that has died would block instead of
  // reaching EOF.
  close(out[1]);
  to_ = fdopen(in[1], "w");
  from_ = fdopen(out[0], "r");
}

DrivenProgram::~DrivenProgram() {
  if (to_) fclose(to_);
  if (from_) fclose(from_);
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

Json DrivenProgram::Send(const Json& command) {
  const std::string line = command.dump() + "\n";
  fputs(line.c_str(), to_);
  // Without the flush the command could stay in the buffer while both sides wait for each other.
  fflush(to_);
  std::string answer;
  for (int c; (c = fgetc(from_)) != EOF && c != '\n';) answer.push_back(static_cast<char>(c));
  if (answer.empty()) throw std::runtime_error("plummet-drive gave no answer to " + command.dump());
  Json parsed = Json::parse(answer);
  if (parsed["ok"] != true) throw std::runtime_error(command.dump() + ": " + parsed.dump());
  return parsed;
}

}  // namespace plummet
