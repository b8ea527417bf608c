// A shared module that is not the calculator's update module: it has no update entry, as a
// module of another program or of another version of the calculator would have none.
extern "C" __attribute__((visibility("default"))) int QuorvelSomethingElse() {
    return 0;
}
