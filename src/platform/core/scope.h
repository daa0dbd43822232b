#pragma once

namespace plummet {

// The application scope: the home of every single instance and of all class-wide state. Nothing in it
// exists before its first use, and ending it lets one process start the game afresh. Main thread only.
class Scope {
 public:
  // Destroys the instances, the newest first.
  static void End();

 private:
  template <class T>
  friend T& Single();
  template <class T>
  friend T* SingleIfMade();

  template <class T>
  static inline T* instance_ = nullptr;
  static void OnEnd(void (*destroy)());
};

// The scope's one T, made on first use. T's constructor must not ask for T.
template <class T>
T& Single() {
  if (!Scope::instance_<T>) {
    Scope::instance_<T> = new T();
    Scope::OnEnd([] {
      delete Scope::instance_<T>;
      Scope::instance_<T> = nullptr;
    });
  }
  return *Scope::instance_<T>;
}

// The scope's T without making one: for destructors, which may run after it has gone.
template <class T>
T* SingleIfMade() {
  return Scope::instance_<T>;
}

}  // namespace plummet
