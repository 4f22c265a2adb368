/*
 * Holds the clock's shared values and puts them back to their starting state, which World's
 * constructor does, so each new world begins at frame 0 with 0.02 s fixed steps.
 */
#include "engine/core/Time.h"

namespace engine {

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
float Time::fixedDeltaTime = 0.02f;
float Time::timeScale = 1.0f;
double Time::time = 0.0;
double Time::unscaledTime = 0.0;
double Time::fixedTime = 0.0;
double Time::levelLoadTime = 0.0;
std::int64_t Time::frameCount = 0;
bool Time::inFixedTimeStep = false;

void Time::Reset() {
  deltaTime = 0.0f;
  unscaledDeltaTime = 0.0f;
  fixedDeltaTime = 0.02f;
  timeScale = 1.0f;
  time = 0.0;
  unscaledTime = 0.0;
  fixedTime = 0.0;
  levelLoadTime = 0.0;
  frameCount = 0;
  inFixedTimeStep = false;
}

}  // namespace engine
