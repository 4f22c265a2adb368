#include "data/DataList.h"

namespace game {

DataList::DataList() {
  // Registered on creation, not in Awake, so the holder is reachable as soon
  // as the scene that carries it has been built.
  instance_.KeepFirst();
}

DataList::~DataList() { Unregister(); }

void DataList::OnDestroy() { Unregister(); }

void DataList::Unregister() { instance_.Release(); }

}  // namespace game
