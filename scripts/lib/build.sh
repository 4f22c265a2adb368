# Sourced by the tool scripts: builds the game in a folder of its own
# (default build/, the test build) unless it is there already and current.
#   quenza_build DIR [cmake options...]
quenza_build() {
  local dir=$1
  shift
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  bash "$root/scripts/install-deps.sh"
  if [[ ! -f $dir/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENZA_WERROR=ON -DQUENZA_ASSERTS=ON \
      -DQUENZA_UNITY_BUILD=ON "$@" >/dev/null
  fi
  cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target ${QUENZA_TARGETS:-quenza} >/dev/null
}
