#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// One slot for the whole program: the EventSystem made last takes it.
EventSystem*& Current() {
  static EventSystem* current = nullptr;
  return current;
}

template <typename H>
bool Handles(const GameObject* object) {
  for (const auto& c : object->components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// The first object from `object` up that has a handler of the kind.
template <typename H>
GameObject* FindHandler(GameObject* object) {
  for (GameObject* o = object; o;
       o = o->transform().parent() ? o->transform().parent()->gameObject() : nullptr)
    if (Handles<H>(o)) return o;
  return nullptr;
}

// Calls `f` on every live handler of the kind on the object. A handler may
// add components or switch the object off on the way.
template <typename H, typename F>
void Execute(GameObject* object, F&& f) {
  if (!object) return;
  Ref<GameObject> keep(object);
  // Goes by index and reads the size anew each round, because a handler that adds a component can
  // move the list's storage and would break an iterator. `keep` ends the loop if the object itself
  // goes away.
  for (std::size_t i = 0; keep && i < object->components().size(); ++i) {
    Component* c = object->components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) f(*h);
  }
}

template <typename H, typename F>
GameObject* ExecuteHierarchy(GameObject* object, F&& f) {
  GameObject* target = FindHandler<H>(object);
  Execute<H>(target, std::forward<F>(f));
  return target;
}

// The nearest active canvas the object is on.
const Canvas* CanvasOf(const GameObject* object) {
  for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* o) {
  return std::any_of(list.begin(), list.end(), [o](const Ref<GameObject>& r) { return r.Get() == o; });
}

}  // namespace

EventSystem::EventSystem(UiSystem* ui) : ui_(ui) { Current() = this; }

EventSystem::~EventSystem() {
  // An older system that is destroyed late must not clear the slot of a newer one.
  if (Current() == this) Current() = nullptr;
}

EventSystem* EventSystem::current() { return Current(); }

glm::vec2 EventSystem::screenSize() const {
  if (screenSet_) return screen_;
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

UiSystem* EventSystem::ui() const { return ui_ ? ui_ : UiSystem::Instance(); }

glm::mat4 EventSystem::ViewProjection() const {
  const Camera* camera = Camera::main();
  if (!camera) return glm::mat4(1.0f);
  const glm::vec2 screen = screenSize();
  return camera->ProjectionMatrix(screen.x, screen.y) * camera->ViewMatrix();
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
  // `taken` is set when the finger lands and stays: a touch that began on a widget still counts
  // after sliding off it, and one that began beside the widgets does not count when it slides onto
  // one.
  for (const Pointer& p : pointers_)
    if (p.id == fingerId) return p.taken;
  return false;
}

bool EventSystem::IsPointerOverGameObject() const {
  return std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.taken; });
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* old = selected_.Get();
  if (old == object) return;
  // Set before the handlers run, so one that selects the same object again returns at the check
  // above instead of looping.
  selected_ = object;
  Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

const UiLayout* EventSystem::LayoutOf(const GameObject* object) {
  if (!object) return nullptr;
  const Canvas* canvas = CanvasOf(object);
  if (!canvas) return nullptr;
  layout_.Resolve(*canvas, screenSize(), ViewProjection(), false);
  return &layout_;
}

bool EventSystem::ScreenRect(const GameObject* object, UiNode& out) {
  const UiLayout* layout = LayoutOf(object);
  const UiNode* node = layout ? layout->Find(object) : nullptr;
  if (!node) return false;
  out = *node;
  return true;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
  for (Pointer& p : pointers_)
    if (p.id == id) return p;
  Pointer& p = pointers_.emplace_back();
  p.id = id;
  return p;
}

// Compares the target and all its parents with the finger's last such chain. Sliding from one
// button to another in the same panel makes the first exit and the second enter, while the panel
// hears nothing. Exits run from the inside out, enters from the outside in; a null target exits
// everything.
void EventSystem::Hover(Pointer& p, GameObject* target) {
  chain_.clear();
  for (GameObject* o = target; o;
       o = o->transform().parent() ? o->transform().parent()->gameObject() : nullptr)
    chain_.emplace_back(o);
  // Left first, then entered; an object in both hears nothing.
  for (const Ref<GameObject>& r : p.hovered)
    if (GameObject* o = r.Get(); o && !Contains(chain_, o))
      Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
  for (auto it = chain_.rbegin(); it != chain_.rend(); ++it)
    if (GameObject* o = it->Get(); o && !Contains(p.hovered, o))
      Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
  p.hovered.swap(chain_);
}

void EventSystem::Click(Pointer& p, GameObject* target) {
  PointerEventData& d = p.data;
  GameObject* press = p.press.Get();
  if (!press || !d.eligibleForClick || FindHandler<IPointerClickHandler>(target) != press) return;
  // One click a touch, whichever end of it gives it.
  d.eligibleForClick = false;
  Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
}

void EventSystem::Release(Pointer& p, GameObject* target, bool canceled) {
  PointerEventData& d = p.data;
  d.pointerCurrentRaycast = target;
  GameObject* press = p.press.Get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // A click only where the press was: a finger that slid off and let go
  // elsewhere clicks nothing.
  if (!canceled) Click(p, target);
  if (d.dragging) {
    if (!canceled) ExecuteHierarchy<IDropHandler>(target, [&](IDropHandler& h) { h.OnDrop(d); });
    Execute<IEndDragHandler>(p.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  }
  p.press.Reset();
  p.drag.Reset();
  d.pointerPress = d.pointerDrag = nullptr;
  d.dragging = false;
  d.eligibleForClick = false;
  Hover(p, nullptr);
  p.ended = true;
}

void EventSystem::Process() {
  UiSystem* system = ui();
  const glm::vec2 screen = screenSize();
  const glm::mat4 viewProjection = ViewProjection();
  const float scale = scaleFactor();
  // A touch stays the interface's through its Ended frame; then it goes.
  std::erase_if(pointers_, [](const Pointer& p) { return p.ended; });
  for (Pointer& p : pointers_) p.seen = false;

  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch& t = Input::GetTouch(i);
    // Input's points are y up from the bottom; the layout's y down from the top.
    const glm::vec2 position{t.position.x, screen.y - t.position.y};
    auto known = std::find_if(pointers_.begin(), pointers_.end(),
                              [&](const Pointer& p) { return p.id == t.fingerId && !p.ended; });
    // A finger standing still is over what it was over: no need to look again.
    GameObject* hit = nullptr;
    if (t.phase == TouchPhase::Stationary && known != pointers_.end())
      hit = known->lastHit.Get();
    else if (system)
      hit = system->Raycast(position, screen, viewProjection);

    if (t.phase == TouchPhase::Began) {
      Pointer& p = PointerFor(t.fingerId);
      if (!p.ended && (p.press || p.drag)) Release(p, nullptr, true);  // a finger id reused without an end
      p = Pointer{};
      p.id = t.fingerId;
      p.seen = true;
      p.taken = hit != nullptr;
      p.lastHit = hit;
      PointerEventData& d = p.data;
      d.pointerId = t.fingerId;
      d.position = d.pressPosition = position;
      d.scale = scale;
      d.pointerCurrentRaycast = hit;
      Hover(p, hit);
      // A touch anywhere else takes the focus away (and the keyboard with it).
      SetSelectedGameObject(FindHandler<ISelectHandler>(hit));
      GameObject* press =
          ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
      if (!press) press = FindHandler<IPointerClickHandler>(hit);
      p.press = press;
      d.pointerPress = press;
      d.eligibleForClick = press != nullptr;
      GameObject* drag = FindHandler<IDragHandler>(hit);
      p.drag = drag;
      d.pointerDrag = drag;
      d.useDragThreshold = true;
      Execute<IInitializePotentialDragHandler>(
          drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
      if (const Canvas* canvas = CanvasOf(hit); canvas && canvas->clickOnPress) Click(p, hit);
      continue;
    }

    if (known == pointers_.end()) continue;  // began before this system was there
    Pointer& p = *known;
    p.lastHit = hit;
    p.seen = true;
    PointerEventData& d = p.data;
    d.position = position;
    d.delta = {t.deltaPosition.x, -t.deltaPosition.y};
    d.scale = scale;
    d.pointerCurrentRaycast = hit;
    if (t.phase == TouchPhase::Canceled) {
      Release(p, hit, true);
      continue;
    }
    Hover(p, hit);
    GameObject* drag = p.drag.Get();
    if (drag && !d.dragging) {
      const float travel = glm::length(position - d.pressPosition);
      if (!d.useDragThreshold || travel >= dragThreshold * scale) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // What drags is not what was pressed (a row in a list): the press lets go.
        if (GameObject* press = p.press.Get(); press && press != drag) {
          Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
          p.press.Reset();
          d.pointerPress = nullptr;
        }
        d.eligibleForClick = d.eligibleForClick && p.press;
      }
    }
    if (d.dragging && d.delta != glm::vec2(0.0f))
      Execute<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
    if (t.phase == TouchPhase::Ended) Release(p, hit, false);
  }

  // A touch that vanished without an end (input reset) is let go of.
  for (Pointer& p : pointers_)
    if (!p.seen && !p.ended) Release(p, nullptr, true);

  Execute<IUpdateSelectedHandler>(selected_.Get(), [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

}  // namespace engine
