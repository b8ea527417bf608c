// quorvel: the calculator window.
#include "app/CQuorvelApp.h"

int main(int argc, char** argv) {
    return theApp.Run(argc, argv);
}
