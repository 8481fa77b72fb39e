// Returns 0 and calls nothing, so it needs no include.
int QeltLayerProbe() {
    return 0;
}
