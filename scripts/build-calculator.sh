# Sourced by run.sh and test.sh: the build ./run.sh makes, the calculator and quorvel-eval only,
# without the tests and benchmarks. Help > Update's module comes with the calculator.
#   build_calculator BUILD_DIR
build_calculator() {
    local dir=$1
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_TESTS=OFF \
        -DQUORVEL_BENCH=OFF >/dev/null
    cmake --build "$dir" -j"$(nproc)" --target quorvel quorvel-eval
}
