// One libFuzzer program per harness: QUENZA_FUZZ_TARGET names it.
#include "Harnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzzing::QUENZA_FUZZ_TARGET(data, size);
}
