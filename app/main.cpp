// quorvel: the calculator window.
#include "CQuorvelApp.h"

int main(int argc, char** argv) {
    return theApp.Run(argc, argv);
}
