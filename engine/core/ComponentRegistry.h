#pragma once
// The one way a system knows its components: an engine component that a
// system serves adds itself to the World's registry for its type when it is
// enabled and removes itself when it is disabled. A system walks the list
// each frame; nothing searches the scene.
//
//   void Camera::OnEnable()  { Registry<Camera>::Add(this); }
//   void Camera::OnDisable() { Registry<Camera>::Remove(this); }
//   for (Camera* c : Registry<Camera>::Items()) ...
#include <algorithm>
#include <cassert>
#include <vector>

namespace engine {

template <typename T>
class Registry {
 public:
  // In enable order; removal keeps the order of the rest.
  static const std::vector<T*>& Items() { return items(); }
  static void Add(T* c) {
    assert(c && "Registry::Add: pass the component itself (this)");
    auto& list = items();
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
  }
  static void Remove(T* c) { std::erase(items(), c); }
  static bool Contains(const T* c) {
    const auto& list = items();
    return std::find(list.begin(), list.end(), c) != list.end();
  }

 private:
  static std::vector<T*>& items() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace engine
