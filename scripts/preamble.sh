# What the build and test scripts share, sourced by them: the tree's root as
# the working folder, the packages installed, and the compiler cache.
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh
launcher=()
# A compiler cache, where the machine has one, makes rebuilds of other clones
# of the tree cheap; paths are taken relative to the tree so clones share it.
if command -v ccache >/dev/null; then
  # The office layer's precompiled headers are reused only when ccache may
  # ignore their defines and time macros.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# The environment of tests that start the office.
office_test_environment() {
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
  chmod 700 "$XDG_RUNTIME_DIR"
  # Offices the tests start may answer slowly on a loaded machine (a minute
  # has been seen with parallel builds running); a missing or crashing office
  # still fails at once.
  export KORVALD_OFFICE_TIMEOUT="${KORVALD_OFFICE_TIMEOUT:-180}"
}
