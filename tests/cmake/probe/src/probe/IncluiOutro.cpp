/*
 * Returns QeltOutro's result, so linking it needs that function's definition.
 */
#include "outro/Outro.h"

int QeltIncluiOutro() {
    return QeltOutro();
}
