/*
 * Returns the constant 1, which QeltIncluiOutro passes on to its caller.
 */
#include "outro/Outro.h"

int QeltOutro() {
    return 1;
}
