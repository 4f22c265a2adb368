#include "data/DataList.h"

namespace game {

DataList::DataList() {
  // Registered on creation, not in Awake, so the holder is reachable as soon
  // as the scene that carries it has been built.
  instance_.KeepFirst();
}

void DataList::OnDestroy() { instance_.Release(); }

}  // namespace game
